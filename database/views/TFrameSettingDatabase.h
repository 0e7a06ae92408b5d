#pragma once

#include "gui/TFrameTemplateSetting.h"

class QToolButton;
class TFramePanelDatabase;

// The settings page "Datenbank": the database panel, with connect, backup and save on the page's
// tool bar. Opening it connects when the file is there but the connection is closed.
class TFrameSettingDatabase : public TFrameTemplateSettingBase {
    Q_OBJECT

public:
    explicit TFrameSettingDatabase(QWidget* parent = nullptr);

    TFramePanelDatabase* Panel() const { return panel_; }
    QToolButton* ToolButtonConnection() const { return connection_; }
    QToolButton* ToolButtonBackup() const { return backup_; }

private:
    TFramePanelDatabase* panel_;
    QToolButton* connection_;
    QToolButton* backup_;
};
