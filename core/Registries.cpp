/*
 * Builds the diagnostic list of receiver counts by looking up each data-module registry through
 * its alias. The alias selects the registry, while the text beside it is only a label, so both
 * must be changed together. A new alias does not appear here by itself: it needs its own line,
 * placed where the diagnostic order wants it.
 */
#include "core/Registries.h"

namespace {
template <typename Registry> RegistryCount CountOf(const char* name) {
    // Count() is read at the moment of the call, so the result is a snapshot that does not follow
    // later registrations.
    return {QString::fromLatin1(name), GetRegistry<Registry>().Count()};
}
} // namespace

QList<RegistryCount> DataModuleRegistryCounts() {
    return {
        CountOf<CustomerChangedObserver>("CustomerChangedObserver"),
        CountOf<CustomerRestatedObserver>("CustomerRestatedObserver"),
        CountOf<CustomerSavedObserver>("CustomerSavedObserver"),
        CountOf<CustomersCountObserver>("CustomersCountObserver"),
        CountOf<InvoiceChangedObserver>("InvoiceChangedObserver"),
        CountOf<InvoiceSavedObserver>("InvoiceSavedObserver"),
        CountOf<InvoicesSavedObserver>("InvoicesSavedObserver"),
        CountOf<EffortSavedObserver>("EffortSavedObserver"),
        CountOf<EffortChangedObserver>("EffortChangedObserver"),
        CountOf<EffortsChangedObserver>("EffortsChangedObserver"),
        CountOf<EffortsSavedObserver>("EffortsSavedObserver"),
        CountOf<EffortsCountObserver>("EffortsCountObserver"),
        CountOf<CompanySavedObserver>("CompanySavedObserver"),
        CountOf<CostcenterChangedObserver>("CostcenterChangedObserver"),
        CountOf<JournalChangedObserver>("JournalChangedObserver"),
        CountOf<EfforttemplateSavedObserver>("EfforttemplateSavedObserver"),
        CountOf<EffortOrphansSavedObserver>("EffortOrphansSavedObserver"),
    };
}
