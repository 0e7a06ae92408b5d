#pragma once

#include "gui/TChildFormBase.h"

#include <QList>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class TArticle;
class TFieldBinder;
class TTaxrates;

// One article in a child window: code, name, description, unit, price (net or gross), tax rate
// and whether it is offered.
class TFormArticle : public TChildFormBase {
    Q_OBJECT

public:
    // An empty identifier makes a new article.
    explicit TFormArticle(const QString& articleId, QWidget* parent = nullptr);
    ~TFormArticle() override;

    TArticle& Article() const { return *article_; }
    QString ArticleId() const;
    QAction* ActionSave() const { return actionSave_; }

    void Save() override;
    void AddNew() override;
    void ModifiedChanged(bool) override {}
    QSize sizeHint() const override { return {520, 460}; }

protected:
    void QueryClose(bool& canClose) override;
    void changeEvent(QEvent* event) override;

private:
    void ShowPriceType();
    void UpdateCaption();
    void Retranslate();

    TArticle* article_;
    TTaxrates* taxrates_;
    TFieldBinder* binder_;
    QList<QLabel*> captions_;
    QLabel* priceTypeCaption_;
    QRadioButton* gross_;
    QRadioButton* net_;
    QLineEdit* code_;
    QCheckBox* active_;
    QAction* actionSave_;
    QAction* actionAdd_;
};
