#pragma once

#include "gui/TChildFormBase.h"

#include <QList>

class QAction;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class TEfforttemplate;
class TFieldBinder;
class TTaxrates;

// One effort template in a child window. Its edits show in the template list at once; saving
// writes them, closing without saving drops them.
class TFormEfforttemplate : public TChildFormBase {
    Q_OBJECT

public:
    // An empty identifier makes a new template.
    explicit TFormEfforttemplate(const QString& templateId, QWidget* parent = nullptr);
    ~TFormEfforttemplate() override;

    TEfforttemplate& Template() const { return *template_; }
    QString TemplateId() const;
    QAction* ActionSave() const { return actionSave_; }

    void Save() override;
    // Another window for a new template.
    void AddNew() override;
    void ModifiedChanged(bool) override {}
    QSize sizeHint() const override { return {480, 420}; }

protected:
    void QueryClose(bool& canClose) override;
    void changeEvent(QEvent* event) override;

private:
    void ShowPriceType();
    void UpdateCaption();
    void Retranslate();

    TTaxrates* taxrates_;
    TEfforttemplate* template_;
    TFieldBinder* binder_;
    QList<QLabel*> captions_;
    QLabel* priceTypeCaption_;
    QRadioButton* gross_;
    QRadioButton* net_;
    QLineEdit* acronym_;
    QDoubleSpinBox* price_;
    QDoubleSpinBox* quantity_;
    QComboBox* taxrate_;
    QComboBox* unit_;
    QAction* actionSave_;
    QAction* actionAdd_;
};
