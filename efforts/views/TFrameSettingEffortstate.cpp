/*
 * Adapts the general state list page to the effort states by giving it their list, key, colour
 * setting and caption.
 */
#include "efforts/views/TFrameSettingEffortstate.h"

#include "efforts/TEffortstates.h"
#include "settings/TSetting.h"

TFrameSettingEffortstate::TFrameSettingEffortstate(QWidget* parent)
    : TFrameSettingStatelist(TEffortstates::GetInstance(), QStringLiteral("EFFORTSTATE"),
                             {[] { return TSettingCustomStateColors::GetInstance().GetCustomStateColorsEffort(); },
                              [](const QString& text) {
                                  TSettingCustomStateColors::GetInstance().SetCustomStateColorsEffort(text);
                              }},
                             tr("Leistungsstatus '%1'"), parent) {
    setObjectName(QStringLiteral("TFrameSettingEffortstate"));
}

TEffortstates& TFrameSettingEffortstate::Effortstates() const {
    // The cast holds because the constructor hands the TEffortstates instance to the base class as
    // its list.
    return static_cast<TEffortstates&>(States());
}
