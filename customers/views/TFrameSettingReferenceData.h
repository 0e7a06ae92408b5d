#pragma once

#include "gui/TFrameTemplateSetting.h"

#include <memory>

class TTaxrates;
class QLineEdit;

// The settings pages of the master data: companies, bank accounts, tax rates, countries,
// currencies, the taxation type and the user-interface language.
class TFrameSettingCompany : public TFrameTemplateSettingAdvGrid {
    Q_OBJECT

public:
    explicit TFrameSettingCompany(QWidget* parent = nullptr);
};

class TFrameSettingAccount : public TFrameTemplateSettingAdvGrid {
    Q_OBJECT

public:
    explicit TFrameSettingAccount(QWidget* parent = nullptr);
};

// The page has a tax-rate list of its own, freed with the page.
class TFrameSettingTaxrates : public TFrameTemplateSettingAdvGrid {
    Q_OBJECT

public:
    explicit TFrameSettingTaxrates(QWidget* parent = nullptr);
    ~TFrameSettingTaxrates() override;

private:
    explicit TFrameSettingTaxrates(std::unique_ptr<TTaxrates> rates, QWidget* parent);
    std::unique_ptr<TTaxrates> rates_;
};

class TFrameSettingCountry : public TFrameTemplateSettingAdvGrid {
    Q_OBJECT

public:
    explicit TFrameSettingCountry(QWidget* parent = nullptr);
};

// The units of quantity: their names and abbreviations in the interface language, as printed.
class TFrameSettingUnits : public TFrameTemplateSettingAdvGrid {
    Q_OBJECT

public:
    explicit TFrameSettingUnits(QWidget* parent = nullptr);
};

class TFrameSettingCurrency : public TFrameTemplateSettingAdvGrid {
    Q_OBJECT

public:
    explicit TFrameSettingCurrency(QWidget* parent = nullptr);
};

// The user-interface language: a click on a language makes it the active one; saving switches.
class TFrameSettingLanguage : public TFrameTemplateSettingAdvGrid {
    Q_OBJECT

public:
    explicit TFrameSettingLanguage(QWidget* parent = nullptr);
    QList<QAction*> ModuleActions() override;

protected:
    // The page where the language is switched names its columns in the new one.
    void changeEvent(QEvent* event) override;

private:
    void NameColumns();
};
