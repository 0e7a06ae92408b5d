#pragma once

#include "data/grid/TFrameSettingStatelist.h"

class TEffortstates;

// The settings page of the effort states ("Farbeinstellung Leistungen").
class TFrameSettingEffortstate : public TFrameSettingStatelist {
    Q_OBJECT

public:
    explicit TFrameSettingEffortstate(QWidget* parent = nullptr);

    TEffortstates& Effortstates() const;
};
