#pragma once

#include <QDialog>
#include <QList>
#include <functional>
#include <utility>

class QLineEdit;
class QListWidget;

// A modal choice of one entry of a list (an article, an effort template), narrowed by a filter
// box; a double click or OK takes the entry.
class TDialogChoose : public QDialog {
    Q_OBJECT

public:
    // The entries as identifier and shown text.
    TDialogChoose(const QString& title, const QList<std::pair<QString, QString>>& entries, QWidget* parent = nullptr);

    QString ChosenId() const;
    QLineEdit* FilterBox() const { return filter_; }
    QListWidget* List() const { return list_; }

    // What the pickers ask; tests put an answer of their own here (the identifier, or empty
    // for "cancelled").
    using Chooser = std::function<QString(const QString& title, const QList<std::pair<QString, QString>>& entries,
                                          QWidget* parent)>;
    static void SetChooser(Chooser chooser);
    // The identifier the user chose, empty when cancelled.
    static QString Choose(const QString& title, const QList<std::pair<QString, QString>>& entries, QWidget* parent);
    // The active articles ("Artikel …") and the effort templates.
    static QString ChooseArticle(QWidget* parent);
    static QString ChooseTemplate(QWidget* parent);

private:
    QLineEdit* filter_;
    QListWidget* list_;
};
