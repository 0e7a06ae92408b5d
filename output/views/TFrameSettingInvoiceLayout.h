#pragma once

#include "gui/TFrameTemplateSetting.h"

#include <functional>
#include <vector>

class QAction;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QTabWidget;
class QTableView;
class QVBoxLayout;

// "Rechnungslayout": the database-held settings that shape every printed invoice (which blocks
// and switches print, the note texts, logo and background) and the reworded text labels. Edits
// are kept until "&Speichern"; leaving the page with unsaved edits asks.
class TFrameSettingInvoiceLayout : public TFrameTemplateSettingBase {
    Q_OBJECT

public:
    explicit TFrameSettingInvoiceLayout(QWidget* parent = nullptr);
    ~TFrameSettingInvoiceLayout() override;

    QList<QAction*> ModuleActions() override;
    void PageShown() override;

    QAction* ActionSave() const { return save_; }
    QTabWidget* Tabs() const { return tabs_; }
    // "Vorschau (Speichern erforderlich)": the printable text of the default bank account.
    QPlainTextEdit* AccountPreview() const { return accountPreview_; }
    QTableView* LabelGrid() const { return labels_; }

private:
    QWidget* AddTab(const QString& caption, QVBoxLayout*& layout);
    QCheckBox* AddSwitch(QVBoxLayout* layout, const QString& caption, const QString& key);
    QPlainTextEdit* AddText(QVBoxLayout* layout, const QString& caption, const QString& key);
    void BuildGeneral();
    void BuildNotes();
    using Switches = QList<std::pair<QString, QString>>;
    // A tab of print switches: where a block prints, then which of its fields it shows.
    QVBoxLayout* AddSwitchTab(const QString& caption, const QString& positionTitle, const Switches& positions,
                              const Switches& fields);
    // The address, bank account, contact and register tabs.
    void BuildSwitchTabs();
    void BuildPictures();
    void BuildPicture(QVBoxLayout* layout, const QString& title, const QString& pathKey, const QString& stretchKey,
                      const QString& addCaption, const QString& removeCaption);
    void BuildLabels();
    void Load();
    bool Save();
    void UpdateSave();
    void RefreshAccountPreview();
    bool HasUnsavedEdits() const;

    QTabWidget* tabs_;
    QAction* save_;
    QPlainTextEdit* accountPreview_ = nullptr;
    QTableView* labels_ = nullptr;
    // Each bound control's way of showing its setting's stored value.
    std::vector<std::function<void()>> loaders_;
    bool loading_ = false;
};
