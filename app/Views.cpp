#include "app/Views.h"

#include "app/TFormMain.h"
#include "app/TFormSetting.h"
#include "core/IPrompt.h"
#include "customers/TCustomers.h"
#include "customers/views/TFormCustomer.h"
#include "customers/views/TFormCustomers.h"
#include "customers/views/TFormImporter.h"
#include "customers/views/TFrameCustomers.h"
#include "customers/views/TFramePanelTaxationtype.h"
#include "customers/views/TFrameSettingReferenceData.h"
#include "database/Columns.h"
#include "database/TDatabase.h"
#include "database/views/TFramePanelDatabase.h"
#include "database/views/TFrameSettingDatabase.h"
#include "database/wizard/TFormSetup.h"
#include "efforts/TArticles.h"
#include "efforts/TEfforts.h"
#include "efforts/TEfforttemplates.h"
#include "efforts/views/TDialogChoose.h"
#include "efforts/views/TFormArticle.h"
#include "efforts/views/TFormArticles.h"
#include "efforts/views/TFormEffort.h"
#include "efforts/views/TFormEfforts.h"
#include "efforts/views/TFormEfforttemplate.h"
#include "efforts/views/TFormEfforttemplates.h"
#include "efforts/views/TFrameEfforts.h"
#include "efforts/views/TFrameEfforttemplates.h"
#include "efforts/views/TFrameSettingEffortstate.h"
#include "invoicing/TInvoice.h"
#include "invoicing/TInvoices.h"
#include "invoicing/views/TDialogPayment.h"
#include "invoicing/views/TFormAccounting.h"
#include "invoicing/views/TFormBankImport.h"
#include "invoicing/views/TFormDunning.h"
#include "invoicing/views/TFormInvoice.h"
#include "invoicing/views/TFormInvoices.h"
#include "invoicing/views/TFormOffer.h"
#include "invoicing/views/TFormOffers.h"
#include "invoicing/views/TFormOpenItems.h"
#include "invoicing/views/TFormOverview.h"
#include "invoicing/views/TFormRecurring.h"
#include "invoicing/views/TFrameInvoices.h"
#include "invoicing/views/TFrameOpenItems.h"
#include "invoicing/views/TFrameSettingAccounting.h"
#include "invoicing/views/TFrameSettingCostcenter.h"
#include "invoicing/views/TFrameSettingDunning.h"
#include "invoicing/views/TFrameSettingInvoicestate.h"
#include "journal/views/TFormJournals.h"
#include "journal/views/TFrameSettingJournaltype.h"
#include "mail/views/TDialogMail.h"
#include "mail/views/TFrameSettingMail.h"
#include "output/Formats.h"
#include "output/views/TFrameSettingInvoiceLayout.h"
#include "output/views/TFrameSettingMaster.h"
#include "update/views/TFrameSettingUpdate.h"
#include "users/TAuthentication.h"
#include "users/views/TFrameSettingApplication.h"
#include "users/views/TFrameSettingAuthentication.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTimer>

namespace {
// The customer selected in the main window's customer list, empty when there is none.
QString SelectedCustomerId(TFormMain& window) {
    auto* docked = window.NavigationPages()->findChild<TFrameCustomers*>();
    if (!docked || !docked->isVisible())
        return {};
    const RowSet& rows = docked->Customers().ClientDataSet();
    return rows.IsActive() && rows.HasCurrentRow() ? rows.AsString(DATA_CUSTOMER::CUSTOMER_ID) : QString();
}

// The open windows of kind T for which shows holds.
template <class T, class Predicate> QList<T*> OpenWindows(Predicate shows) {
    QList<T*> windows;
    if (TFormMain* main = TFormMain::Instance())
        for (TChildFormBase* child : main->Children())
            if (auto* window = qobject_cast<T*>(child); window && shows(*window))
                windows << window;
    return windows;
}

// Brings the first of the windows to the front; false when there is none.
template <class T> bool BringToFront(const QList<T*>& windows) {
    if (windows.isEmpty())
        return false;
    if (auto* frame = qobject_cast<QMdiSubWindow*>(windows.first()->parentWidget()))
        TFormMain::Instance()->MdiArea()->setActiveSubWindow(frame);
    return true;
}

QList<TFormCustomer*> CustomerWindows(const QString& customerId) {
    return OpenWindows<TFormCustomer>([&](TFormCustomer& window) { return window.CustomerId() == customerId; });
}

void OpenCustomerWindow(const QString& customerId, const QString& initialName) {
    TFormMain* main = TFormMain::Instance();
    if (!main)
        return;
    if (TFormCustomer* window = TFormCustomer::Open(customerId, initialName))
        main->AddChild(window);
}

void RegisterCustomerViews(TFormMain& window) {
    TCustomers::SetWindowHooks({
        .openNew = [](const QString& initialName) { OpenCustomerWindow(QString(), initialName); },
        .show =
            [](const QString& customerId) {
                if (!BringToFront(CustomerWindows(customerId)))
                    OpenCustomerWindow(customerId, QString());
            },
        .closeAll =
            [](const QString& customerId) {
                for (TFormCustomer* open : CustomerWindows(customerId))
                    open->CloseWithoutQuestion();
            },
        .openImporter =
            [&window] {
                TFormImporter dialog(TCustomers::GetInstance(), &window);
                dialog.exec();
            },
    });
    window.RegisterView(QStringLiteral("ActionCustomersShow"), [] { return new TFormCustomers; });
    window.RegisterView(QStringLiteral("ActionCustomerAdd"), []() -> TChildFormBase* {
        OpenCustomerWindow(QString(), QString()); // what the list's add does
        return nullptr;
    });
    window.RegisterView(QStringLiteral("ActionPrintEnvelopeC5"), [&window]() -> TChildFormBase* {
        if (auto* docked = window.NavigationPages()->findChild<TFrameCustomers*>())
            docked->Customers().ActionEdit()->trigger();
        return nullptr;
    });
    window.RegisterDockedFrame(QStringLiteral("TabSheetCustomers"), [](QWidget* page) {
        auto* frame = new TFrameCustomers(page);
        frame->SetCompact();
        frame->Attach();
        return frame;
    });
    // The shared list is made on first use; without a connection it would have nothing to count.
    window.SetCustomerCounter(
        [] { return TDatabase::GetInstance().IsConnected() ? TCustomers::GetInstance().RecordCount() : 0; });
}

void RegisterTemplateViews(TFormMain& window) {
    TEfforttemplates::SetWindowHooks({
        .open =
            [](const QString& templateId) {
                TFormMain* main = TFormMain::Instance();
                if (!main)
                    return;
                // A template already open comes to the front; new templates always get a window.
                if (!templateId.isEmpty() && BringToFront(OpenWindows<TFormEfforttemplate>(
                                                 [&](auto& window) { return window.TemplateId() == templateId; })))
                    return;
                main->AddChild(new TFormEfforttemplate(templateId));
            },
    });
    window.RegisterView(QStringLiteral("ActionEfforttemplatesShow"), [] { return new TFormEfforttemplates; });
    // "Leistung aus Vorlage": what a template dropped onto the selected customer makes.
    window.RegisterView(QStringLiteral("ActionEffortFromTemplate"), [&window]() -> TChildFormBase* {
        if (const QString id = TDialogChoose::ChooseTemplate(&window); !id.isEmpty())
            TFrameEfforttemplates::CreateEfforts({id}, SelectedCustomerId(window));
        return nullptr;
    });
    window.RegisterDockedFrame(QStringLiteral("TabSheetEfforttemplates"), [](QWidget* page) {
        auto* frame = new TFrameEfforttemplates(page);
        frame->SetCompact();
        frame->Attach();
        return frame;
    });
    TFrameCustomers::AddDropHandler({
        .accepts = [](const QMimeData& data) { return TFrameEfforttemplates::CarriesTemplates(data); },
        .drop =
            [](const QMimeData& data, const QString& customerId) {
                TFrameEfforttemplates::CreateEfforts(TFrameEfforttemplates::TemplateIds(data), customerId);
            },
    });
    // Efforts dropped onto a customer leave any invoice they were on.
    TFrameCustomers::AddDropHandler({
        .accepts = [](const QMimeData& data) { return TFrameEfforts::CarriesEfforts(data); },
        .drop = [](const QMimeData& data,
                   const QString& customerId) { TFrameEfforts::MoveDropped(data, customerId, QString()); },
    });
}

void RegisterArticleViews(TFormMain& window) {
    TArticles::SetWindowHooks({
        .open =
            [](const QString& articleId) {
                TFormMain* main = TFormMain::Instance();
                if (!main)
                    return;
                if (!articleId.isEmpty() && BringToFront(OpenWindows<TFormArticle>(
                                                [&](auto& window) { return window.ArticleId() == articleId; })))
                    return;
                main->AddChild(new TFormArticle(articleId));
            },
        .openImporter =
            [&window] {
                TFormImporter dialog(TArticles::GetInstance().MakeImportTarget(), &window);
                dialog.exec();
            },
    });
    window.RegisterView(QStringLiteral("ActionArticlesShow"), [] { return new TFormArticles; });
}

QList<TFormEffort*> EffortWindows(const QString& effortId) {
    return OpenWindows<TFormEffort>([&](TFormEffort& window) { return window.EffortId() == effortId; });
}

TFormEffort* OpenEffortWindow(const QString& customerId, const QString& invoiceId, const QString& effortId) {
    TFormMain* main = TFormMain::Instance();
    if (!main)
        return nullptr;
    auto* window = new TFormEffort(customerId, invoiceId, effortId);
    main->AddChild(window);
    return window;
}

void RegisterEffortViews(TFormMain& window) {
    TEfforts::SetWindowHooks({
        .openNew = [](const QString& customerId,
                      const QString& invoiceId) { OpenEffortWindow(customerId, invoiceId, QString()); },
        .show =
            [](const QString& effortId, const QString& customerId, const QString& invoiceId) {
                if (!BringToFront(EffortWindows(effortId)))
                    OpenEffortWindow(customerId, invoiceId, effortId);
            },
        .closeAll =
            [](const QString& effortId) {
                for (TFormEffort* open : EffortWindows(effortId))
                    if (auto* frame = qobject_cast<QMdiSubWindow*>(open->parentWidget()))
                        frame->close();
            },
    });
    window.RegisterView(QStringLiteral("ActionEffortsShow"), [] { return new TFormEfforts; });
    window.RegisterView(QStringLiteral("ActionEffortAdd"), [&window]() -> TChildFormBase* {
        OpenEffortWindow(SelectedCustomerId(window), QString(), QString());
        return nullptr;
    });
}
QList<TFormInvoice*> InvoiceWindows(const QString& invoiceId) {
    return OpenWindows<TFormInvoice>([&](TFormInvoice& window) { return window.InvoiceId() == invoiceId; });
}

void OpenInvoiceWindow(const QString& customerId, const QString& invoiceId) {
    TFormMain* main = TFormMain::Instance();
    if (!main)
        return;
    if (TFormInvoice* window = TFormInvoice::Open(customerId, invoiceId))
        main->AddChild(window);
}

// The electronic invoices of the format registry, as the invoice windows' export menu offers them.
std::vector<ExportFormat> EInvoiceFormats() {
    std::vector<ExportFormat> formats;
    for (const Formats::Format& format : Formats::All())
        if (format.eInvoice)
            formats.push_back({format.name, Formats::Context, format.caption, format.toolTip});
    return formats;
}

void RegisterInvoiceViews(TFormMain& window) {
    TInvoices::SetWindowHooks({
        .openNew = [](const QString& customerId) { OpenInvoiceWindow(customerId, QString()); },
        .show =
            [](const QString& invoiceId, const QString& customerId) {
                if (!BringToFront(InvoiceWindows(invoiceId)))
                    OpenInvoiceWindow(customerId, invoiceId);
            },
        .closeAll =
            [](const QString& invoiceId) {
                for (TFormInvoice* open : InvoiceWindows(invoiceId))
                    open->CloseWithoutQuestion();
            },
        .eInvoiceFormats = EInvoiceFormats(),
        .exportEInvoice =
            [](const QString& invoiceId, const QString& name) {
                if (const Formats::Format* format = Formats::Find(name)) {
                    TInvoice invoice(nullptr, QString(), invoiceId);
                    Formats::ExportAsked(invoice, *format);
                }
            },
        .askPayment =
            [](const QString& invoiceId, Payments::Payment* payment) {
                return TDialogPayment::Ask(invoiceId, payment, QApplication::activeWindow());
            },
    });
    window.RegisterView(QStringLiteral("ActionInvoicesShow"), [] { return new TFormInvoices; });
    // Offers: the list, a new offer (of the customer chosen in the navigation) and each offer's window.
    TFrameOffers::SetWindowHooks({
        .show =
            [](const QString& offerId, const QString& customerId) {
                TFormMain* main = TFormMain::Instance();
                if (!main || (!offerId.isEmpty() && BringToFront(OpenWindows<TFormOffer>(
                                                        [&](TFormOffer& open) { return open.OfferId() == offerId; }))))
                    return;
                main->AddChild(new TFormOffer(offerId, customerId));
            },
    });
    window.RegisterView(QStringLiteral("ActionOffersShow"), [] { return new TFormOffers; });
    window.RegisterView(QStringLiteral("ActionOfferAdd"), [&window]() -> TChildFormBase* {
        return new TFormOffer(QString(), SelectedCustomerId(window));
    });
    window.RegisterView(QStringLiteral("ActionRecurringShow"), [] { return new TFormRecurring; });
    window.RegisterStartupCheck([&window] { TFormRecurring::CheckAtStart(&window); });
    window.RegisterView(QStringLiteral("ActionOpenItemsShow"), [] { return new TFormOpenItems; });
    window.RegisterDockedFrame(QStringLiteral("TabSheetOpenItems"), [&window](QWidget* page) {
        return new TFrameOpenItems(page,
                                   [&window] { window.Action(QStringLiteral("ActionOpenItemsShow"))->trigger(); });
    });
    window.RegisterView(QStringLiteral("ActionDunningShow"), [] { return new TFormDunning; });
    window.RegisterView(QStringLiteral("ActionBankImportShow"), [] { return new TFormBankImport; });
    window.RegisterView(QStringLiteral("ActionOverviewShow"), [&window]() -> TChildFormBase* {
        auto* overview = new TFormOverview;
        QObject::connect(overview, &TFormOverview::OpenItemsRequested, &window,
                         [&window] { window.Action(QStringLiteral("ActionOpenItemsShow"))->trigger(); });
        return overview;
    });
    window.RegisterView(QStringLiteral("ActionAccountingShow"), [] { return new TFormAccounting; });
    window.RegisterView(QStringLiteral("ActionInvoiceAdd"), [&window]() -> TChildFormBase* {
        OpenInvoiceWindow(SelectedCustomerId(window), QString());
        return nullptr;
    });
    // Invoices dropped onto a customer move there with their efforts.
    TFrameCustomers::AddDropHandler({
        .accepts = [](const QMimeData& data) { return TFrameInvoices::CarriesInvoices(data); },
        .drop = [](const QMimeData& data, const QString& customerId) { TFrameInvoices::MoveDropped(data, customerId); },
    });
}
} // namespace

void LinkListsToInvoices() {
    // A list offers an invoice window only where one can be opened.
    const InvoiceWindowHooks& invoices = TInvoices::WindowHooks();
    EffortWindowHooks efforts = TEfforts::WindowHooks();
    efforts.showInvoice = nullptr;
    if (invoices.show)
        efforts.showInvoice = [](const QString& invoiceId, const QString& customerId) {
            TInvoices::WindowHooks().show(invoiceId, customerId);
        };
    efforts.openInvoices = &TInvoices::OpenInvoicesOf;
    TEfforts::SetWindowHooks(std::move(efforts));
    CustomerWindowHooks customers = TCustomers::WindowHooks();
    customers.addInvoice = nullptr;
    if (invoices.openNew)
        customers.addInvoice = [](const QString& customerId) {
            TInvoices::WindowHooks().openNew(customerId);
        };
    customers.addEffort = nullptr;
    if (TEfforts::WindowHooks().openNew)
        customers.addEffort = [](const QString& customerId) {
            TEfforts::WindowHooks().openNew(customerId, QString());
        };
    TCustomers::SetWindowHooks(std::move(customers));
}

void RegisterViews(TFormMain& window) {
    RegisterCustomerViews(window);
    RegisterTemplateViews(window);
    RegisterArticleViews(window);
    RegisterEffortViews(window);
    RegisterInvoiceViews(window);
    TFormSetting::RegisterPage(TFormSetting::Database,
                               [](QWidget* parent) { return new TFrameSettingDatabase(parent); });
    // Before data are reset every child window closes, each asking to save its changes.
    TFramePanelDatabase::SetCloseEditingWindows([] {
        TFormMain* main = TFormMain::Instance();
        return !main || main->CloseChildWindows();
    });
    TFormSetting::RegisterPage(TFormSetting::Company, [](QWidget* parent) { return new TFrameSettingCompany(parent); });
    TFormSetting::RegisterPage(TFormSetting::Costcenter,
                               [](QWidget* parent) { return new TFrameSettingCostcenter(parent); });
    TFormSetting::RegisterPage(TFormSetting::Account, [](QWidget* parent) { return new TFrameSettingAccount(parent); });
    TFormSetting::RegisterPage(TFormSetting::Taxrates,
                               [](QWidget* parent) { return new TFrameSettingTaxrates(parent); });
    TFormSetting::RegisterPage(TFormSetting::Country, [](QWidget* parent) { return new TFrameSettingCountry(parent); });
    TFormSetting::RegisterPage(TFormSetting::Unit, [](QWidget* parent) { return new TFrameSettingUnits(parent); });
    TFormSetting::RegisterPage(TFormSetting::Currency,
                               [](QWidget* parent) { return new TFrameSettingCurrency(parent); });
    TFormSetting::RegisterPage(TFormSetting::Application,
                               [](QWidget* parent) { return new TFrameSettingApplication(parent); });
    TFormSetting::RegisterPage(TFormSetting::User, &TFrameSettingAuthentication::Create);
    TFormSetting::RegisterPage(TFormSetting::Taxationtype,
                               [](QWidget* parent) { return new TFrameSettingTaxationtype(parent); });
    TFormSetting::RegisterPage(TFormSetting::Language,
                               [](QWidget* parent) { return new TFrameSettingLanguage(parent); });
    TFormSetting::RegisterPage(TFormSetting::Effortstate,
                               [](QWidget* parent) { return new TFrameSettingEffortstate(parent); });
    TFormSetting::RegisterPage(TFormSetting::Invoicestate,
                               [](QWidget* parent) { return new TFrameSettingInvoicestate(parent); });
    TFormSetting::RegisterPage(TFormSetting::InvoiceLayout,
                               [](QWidget* parent) { return new TFrameSettingInvoiceLayout(parent); });
    TFormSetting::RegisterPage(TFormSetting::Master, [](QWidget* parent) { return new TFrameSettingMaster(parent); });
    TFormSetting::RegisterPage(TFormSetting::Update, [](QWidget* parent) { return new TFrameSettingUpdate(parent); });
    TFormSetting::RegisterPage(TFormSetting::Dunning, [](QWidget* parent) { return new TFrameSettingDunning(parent); });
    TFormSetting::RegisterPage(TFormSetting::Accounting,
                               [](QWidget* parent) { return new TFrameSettingAccounting(parent); });
    TFormSetting::RegisterPage(TFormSetting::Journaltype,
                               [](QWidget* parent) { return new TFrameSettingJournaltype(parent); });
    TFormSetting::RegisterPage(TFormSetting::Mail, [](QWidget* parent) { return new TFrameSettingMail(parent); });
    // Without a secret store the SMTP password is asked in a dialog at each send.
    InstallMailPasswordDialog();
    window.RegisterView(QStringLiteral("ActionJournalsShow"), [] { return new TFormJournals; });
    window.RegisterView(QStringLiteral("ActionSetup"), [&window]() -> TChildFormBase* {
        // The wizard edits the administrator and may switch the database: administrators only.
        if (!TAuthentication::GetInstance().IsAdministrator()) {
            Prompt().Information(QCoreApplication::translate("TFormMain", "Das Setup steht nur Administratoren zur "
                                                                          "Verfügung."));
            return nullptr;
        }
        TFormSetup wizard(&window);
        wizard.exec();
        return nullptr;
    });
    // What the settings change (layout, texts, company) shows in the open invoice windows at once.
    window.RegisterView(QStringLiteral("ActionSettings"), [&window]() -> TChildFormBase* {
        TFormSetting dialog(&window);
        dialog.exec();
        window.RefreshOpenInvoiceWindows();
        return nullptr;
    });
    // The check runs on the settings page "Updates", where its address and progress are shown.
    window.RegisterView(QStringLiteral("ActionCheckForUpdate"), [&window]() -> TChildFormBase* {
        TFormSetting dialog(&window);
        dialog.ShowPage(TFormSetting::Update);
        if (auto* page = qobject_cast<TFrameSettingUpdate*>(dialog.CurrentFrame()))
            QTimer::singleShot(0, page->ActionCheckForUpdate(), &QAction::trigger);
        dialog.exec();
        window.RefreshOpenInvoiceWindows();
        return nullptr;
    });
    // Last: it links to the invoice windows registered above.
    LinkListsToInvoices();
}
