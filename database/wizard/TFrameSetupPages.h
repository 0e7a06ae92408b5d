#pragma once

#include "database/wizard/TFrameTemplateSetup.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTableView;
class TAdministrators;
class TFieldBinder;
class TFramePanelDatabase;
class TFramePanelTaxationtype;
class TSetupCountries;

// "Sprache": the language the wizard speaks, switched at once; not stored.
class TFrameSetupLanguage : public TFrameTemplateSetup {
    Q_OBJECT

public:
    TFrameSetupLanguage(QAction* proceed, QWidget* parent);
    void CommitPage() override;
    QListWidget* ListLanguage() const { return list_; }

protected:
    void Retranslate() override;

private:
    QListWidget* list_;
};

// "Datenbank": the database panel; an existing database is opened at once.
class TFrameSetupDatabase : public TFrameTemplateSetup {
    Q_OBJECT

public:
    TFrameSetupDatabase(QAction* proceed, QWidget* parent);
    TFramePanelDatabase* Panel() const { return panel_; }

protected:
    void Retranslate() override;

private:
    TFramePanelDatabase* panel_;
};

// "Ländereinstellungen": the country whose tax rates are installed; it becomes the default country.
class TFrameSetupCountry : public TFrameTemplateSetup {
    Q_OBJECT

public:
    TFrameSetupCountry(QAction* proceed, QWidget* parent);
    ~TFrameSetupCountry() override;
    void CommitPage() override;
    QComboBox* ComboCountry() const { return combo_; }
    TSetupCountries& Countries() const { return *countries_; }

protected:
    void Retranslate() override;

private:
    TSetupCountries* countries_;
    QComboBox* combo_;
    QTableView* grid_;
};

// "Anmeldung": the first administrator, saved and logged in when the wizard moves on.
class TFrameSetupAuthentication : public TFrameTemplateSetup {
    Q_OBJECT

public:
    TFrameSetupAuthentication(QAction* proceed, QWidget* parent);
    ~TFrameSetupAuthentication() override;
    void ActivatePage() override;
    void CommitPage() override;
    void Check() override;
    TAdministrators& Administrators() const { return *administrators_; }

protected:
    void Retranslate() override;

private:
    // Whether the row's stored password may stay as it is: the user is logged in as that row.
    bool MayKeepPassword() const;
    void UpdateEditsEnabled();

    TAdministrators* administrators_;
    QCheckBox* autologin_;
    QCheckBox* showPassword_;
    QLineEdit* name_;
    QLineEdit* email_;
    QLineEdit* password_;
    QLineEdit* repetition_;
    QLabel* imageName_;
    QLabel* imageEmail_;
    QLabel* imagePassword_;
    QLabel* imageRepetition_;
    QWidget* credentials_;
    QLabel* passwordHint_;
    // The row holds a stored password hash; what is typed must be the password, or a new one
    // for who is logged in as the row.
    bool storedPassword_ = false;
};

// "Abrechnungsart": the taxation type panel; stored when the wizard moves on.
class TFrameSetupTaxationtype : public TFrameTemplateSetup {
    Q_OBJECT

public:
    TFrameSetupTaxationtype(QAction* proceed, QWidget* parent);
    void CommitPage() override;
    TFramePanelTaxationtype* Panel() const { return panel_; }

protected:
    void Retranslate() override;

private:
    TFramePanelTaxationtype* panel_;
};

// "Unternehmensdaten": the first company (or the current one), saved when the wizard moves on;
// the first save also makes the cost centre "Standard".
class TFrameSetupCompany : public TFrameTemplateSetup {
    Q_OBJECT

public:
    TFrameSetupCompany(QAction* proceed, QWidget* parent);
    void ActivatePage() override;
    void CommitPage() override;
    void Check() override;
    QCheckBox* CheckBoxSkip() const { return skip_; }

protected:
    void Retranslate() override;

private:
    void Skip(bool skip);

    TFieldBinder* binder_;
    QCheckBox* skip_;
    QLineEdit* name_;
    QLineEdit* street_;
    QLineEdit* zip_;
    QLineEdit* city_;
    QComboBox* country_;
    QList<QLabel*> images_;
    QList<QWidget*> controls_;
};

// "Kontodaten": the first bank account (or the current one) of the company, saved when the wizard
// moves on.
class TFrameSetupAccount : public TFrameTemplateSetup {
    Q_OBJECT

public:
    TFrameSetupAccount(QAction* proceed, QWidget* parent);
    void ActivatePage() override;
    void CommitPage() override;
    void Check() override;
    QCheckBox* CheckBoxSkip() const { return skip_; }

protected:
    void Retranslate() override;

private:
    void Skip(bool skip);

    TFieldBinder* binder_;
    QCheckBox* skip_;
    QComboBox* company_;
    QLineEdit* bank_;
    QLineEdit* iban_;
    QLineEdit* bic_;
    QList<QLabel*> images_;
    QList<QWidget*> controls_;
};

// "Fertigstellung": the closing words.
class TFrameSetupFinished : public TFrameTemplateSetup {
    Q_OBJECT

public:
    TFrameSetupFinished(QAction* proceed, QWidget* parent);

protected:
    void Retranslate() override;

private:
    QLabel* heading_;
    QLabel* text_;
};
