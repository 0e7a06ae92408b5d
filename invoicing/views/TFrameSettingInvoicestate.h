#pragma once

#include "data/grid/TFrameSettingStatelist.h"

// The settings page of the invoice states ("Farbeinstellung Rechnungen").
class TFrameSettingInvoicestate : public TFrameSettingStatelist {
    Q_OBJECT

public:
    explicit TFrameSettingInvoicestate(QWidget* parent = nullptr);
};
