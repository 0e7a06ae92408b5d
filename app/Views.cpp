#include "app/Views.h"

#include "app/TFormMain.h"
#include "app/TFormSetting.h"
#include "customers/TCustomers.h"
#include "customers/views/TFormImporter.h"
#include "customers/views/TFramePanelTaxationtype.h"
#include "customers/views/TFrameSettingReferenceData.h"
#include "journal/views/TFormJournals.h"
#include "journal/views/TFrameSettingJournaltype.h"

namespace {
// Adds the importer to whatever hooks the customer list has been given.
void RegisterCustomerImporter(TFormMain& window) {
    CustomerWindowHooks hooks = TCustomers::WindowHooks();
    hooks.openImporter = [&window] {
        TFormImporter dialog(TCustomers::GetInstance(), &window);
        dialog.exec();
    };
    TCustomers::SetWindowHooks(std::move(hooks));
}
} // namespace

void RegisterViews(TFormMain& window) {
    TFormSetting::RegisterPage(TFormSetting::Company, [](QWidget* parent) { return new TFrameSettingCompany(parent); });
    TFormSetting::RegisterPage(TFormSetting::Account, [](QWidget* parent) { return new TFrameSettingAccount(parent); });
    TFormSetting::RegisterPage(TFormSetting::Taxrates,
                               [](QWidget* parent) { return new TFrameSettingTaxrates(parent); });
    TFormSetting::RegisterPage(TFormSetting::Country, [](QWidget* parent) { return new TFrameSettingCountry(parent); });
    TFormSetting::RegisterPage(TFormSetting::Currency,
                               [](QWidget* parent) { return new TFrameSettingCurrency(parent); });
    TFormSetting::RegisterPage(TFormSetting::Taxationtype,
                               [](QWidget* parent) { return new TFrameSettingTaxationtype(parent); });
    TFormSetting::RegisterPage(TFormSetting::Language,
                               [](QWidget* parent) { return new TFrameSettingLanguage(parent); });
    TFormSetting::RegisterPage(TFormSetting::Journaltype,
                               [](QWidget* parent) { return new TFrameSettingJournaltype(parent); });
    window.RegisterView(QStringLiteral("ActionJournalsShow"), [] { return new TFormJournals; });
    window.RegisterView(QStringLiteral("ActionSettings"), [&window]() -> TChildFormBase* {
        TFormSetting dialog(&window);
        dialog.exec();
        return nullptr;
    });
    RegisterCustomerImporter(window);
}
