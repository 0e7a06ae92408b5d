#pragma once

#include "data/grid/TFrameTemplateSettingGrid.h"

#include <QColor>
#include <functional>
#include <memory>

class QLineEdit;
class QModelIndex;
class QPainter;
class QStyleOptionViewItem;
class TColorIconChoice;
class TFieldBinder;
class TJournaltype;

// The settings page of the journal's kinds: their colours, icons and names per language.
class TFrameSettingJournaltype : public TFrameTemplateSettingGridLocalizable {
    Q_OBJECT

public:
    explicit TFrameSettingJournaltype(QWidget* parent = nullptr);
    ~TFrameSettingJournaltype() override;

    QList<QAction*> ModuleActions() override;
    TJournaltype& Journaltype() const { return *types_; }

    // Asks for a colour starting at the given one; an invalid colour means the user cancelled.
    // The colour dialog by default; tests answer without a modal dialog.
    std::function<QColor(const QColor& initial)> ChooseColor;

protected:
    void changeEvent(QEvent* event) override;

private:
    TFrameSettingJournaltype(std::unique_ptr<TJournaltype> types, QWidget* parent);
    void UpdateSave();
    void DrawCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index);
    void Retranslate();

    std::unique_ptr<TJournaltype> types_;
    TFieldBinder* binder_;
    TFieldBinder* binderLocalized_;
    QLineEdit* group_;
    TColorIconChoice* look_;
    QLineEdit* name_;
    int groupIconField_;
    int kindIconField_;
    int colorField_;
};
