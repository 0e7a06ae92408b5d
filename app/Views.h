#pragma once

class TFormMain;

// Tells the main window and the settings dialog about every window and settings page there is.
void RegisterViews(TFormMain& window);
