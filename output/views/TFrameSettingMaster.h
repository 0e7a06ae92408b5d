#pragma once

#include "gui/TFrameTemplateSetting.h"

// "Druckvorlagen": the print masters, one per kind of document, with their title, default header
// and footer and the optional blocks each prints. The kinds come with the program: they are
// changed, not added or removed.
class TFrameSettingMaster : public TFrameTemplateSettingAdvGrid {
    Q_OBJECT

public:
    explicit TFrameSettingMaster(QWidget* parent = nullptr);
};
