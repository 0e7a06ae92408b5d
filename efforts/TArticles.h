#pragma once

#include "core/Currency.h"
#include "core/Registries.h"
#include "data/TDataModuleBase.h"
#include "data/WordSearch.h"
#include "efforts/EffortAmounts.h"

#include <QList>
#include <QVariant>
#include <functional>
#include <optional>
#include <utility>

struct ImportTarget;
struct sqlite3;

// One article of the catalogue as an effort, an offer line or an invoice line takes it over.
struct ArticleValues {
    QString articleId;
    QString code;
    QString name; // ARTICLE_ACRONYM
    QString description;
    Currency price;         // ARTICLE_PRICE, 0 when the article has none
    bool priceIsNet = true; // the price is the net price, else the gross price
    QVariant taxRate;       // TAXRATE_VALUE as stored
    QVariant unitId;        // UNIT_ID, null when none
    bool active = true;

    // What an effort of the quantity made from the article is entered with.
    EffortAmounts Entered(Currency quantity = Currency::FromTenThousandths(Currency::Unit)) const;
};

// The article of that code, compared without regard to case and surrounding blanks; none when
// there is no such article (an inactive one is found: callers decide).
std::optional<ArticleValues> ReadArticleByCode(const QString& code);
// The article of that identifier, or none.
std::optional<ArticleValues> ReadArticle(const QString& articleId);
// Why the code cannot be an article's (empty, or taken by another article than exceptArticleId);
// empty when it can.
QString ArticleCodeRefusal(sqlite3* db, const QString& code, const QString& exceptArticleId = {});

// The windows the article list opens, which live in a layer above it; the views set them once.
struct ArticleWindowHooks {
    // Opens the article window for that article, or for a new one when the identifier is empty.
    std::function<void(const QString& articleId)> open;
    // The text-file importer, modal.
    std::function<void()> openImporter;
};

// The article catalogue, filtered by activity, with a word search over code, name and
// description and the number of efforts made from each article. Lists of windows make their own;
// one is shared by the pickers.
class TArticles : public TDataModuleBase, public IObservationReceiverSaved<TArticle> {
    Q_OBJECT

public:
    enum FilterMode { ShowAll = 0, ShowActive = 1, ShowInactive = 2 };

    explicit TArticles(QObject* owner = nullptr, bool doNotOpen = false);
    ~TArticles() override;

    static TArticles& GetInstance();
    static void SetWindowHooks(ArticleWindowHooks hooks);

    FilterMode GetFilterMode() const { return filterMode_; }
    void SetFilterMode(int mode);
    // Narrows the loaded rows to those holding every word of the text (empty: all loaded rows).
    void ApplySearchText(const QString& text);

    bool IsActive() const;
    // Asks, then deletes the current article. Refused with a message while efforts refer to it:
    // such an article is deactivated instead.
    bool DeleteCurrentArticle();
    // Deletes an article without asking; false with a reason when efforts refer to it.
    bool DeleteArticle(const QString& articleId, QString* error);
    // Flips the current article between active and inactive and saves.
    bool ToggleActivity();

    // What the importer needs to bring articles into this list's table.
    ::ImportTarget MakeImportTarget();

    QAction* ActionEdit();
    QAction* ActionImport();
    QAction* ActionShowActive();
    QAction* ActionShowInactive();
    QAction* ActionShowAll();
    QAction* ActionToggleActivity();
    // The list's own actions, in the order of its popup menu.
    QList<QAction*> Actions();

    void Saved(TArticle*) override { RefreshData(false); }

protected:
    void BeforeOpen(RowSet& rows, RowSetProvider& provider) override;

private:
    void CreateArticleActions();
    void Retranslate();
    void UpdateActions();
    bool event(QEvent* event) override;

    FilterMode filterMode_ = ShowActive;
    std::optional<WordSearch> search_;
    QString searchText_;
    bool actionsMade_ = false;
    QAction* actionEdit_ = nullptr;
    QAction* actionImport_ = nullptr;
    QAction* actionShowActive_ = nullptr;
    QAction* actionShowInactive_ = nullptr;
    QAction* actionShowAll_ = nullptr;
    QAction* actionToggleActivity_ = nullptr;
};

// One article, opened by identifier or made new (active, net price, the default tax rate).
class TArticle : public TDataModuleBase {
    Q_OBJECT

public:
    TArticle(QObject* owner, const QString& articleId);

    QString ArticleId() const { return articleId_; }
    // Posts and writes the article; false with the reason (a code that is empty or taken, a price
    // that does not fit) and nothing written. Tells the article receivers on success.
    bool Save(QString* error);
    // Save, with a refusal shown.
    bool ExecuteSave() override;

protected:
    void BeforeOpen(RowSet& rows, RowSetProvider& provider) override;

private:
    void SetDefaults();

    QString articleId_;
};

// The columns both article modules read.
namespace Articlebase {
QString SelectSql(bool oneArticle);
void DeclareFields(RowSet& rows);
ArticleValues ValuesOf(const RowSet& rows);
} // namespace Articlebase
