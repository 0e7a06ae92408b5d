#pragma once

#include "gui/TFrameTemplateSetting.h"

class QAction;
class QCheckBox;
class QPlainTextEdit;

// The taxation type of the business (small-business exemption), kept as three database-held
// settings: whether it applies, whether the invoice says so, and the text it says.
class TFramePanelTaxationtype : public QWidget {
    Q_OBJECT

public:
    explicit TFramePanelTaxationtype(QWidget* parent = nullptr);

    // "&Speichern": enabled while one of the three has unsaved changes.
    QAction* ActionSave() const { return save_; }
    QCheckBox* CheckBoxSmallBusiness() const { return smallBusiness_; }
    QCheckBox* CheckBoxPrintRules() const { return printRules_; }
    QPlainTextEdit* MemoText() const { return text_; }

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Load();
    void UpdateSave();
    void Retranslate();

    QCheckBox* smallBusiness_;
    QCheckBox* printRules_;
    QPlainTextEdit* text_;
    QAction* save_;
    bool loading_ = false;
};

// The settings page around the panel.
class TFrameSettingTaxationtype : public TFrameTemplateSettingBase {
    Q_OBJECT

public:
    explicit TFrameSettingTaxationtype(QWidget* parent = nullptr);
    QList<QAction*> ModuleActions() override;

private:
    TFramePanelTaxationtype* panel_;
};
