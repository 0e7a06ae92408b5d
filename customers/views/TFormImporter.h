#pragma once

#include "customers/CustomerImporter.h"
#include "database/CsvReader.h"

#include <QDialog>
#include <vector>

class QAction;
class QCheckBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTableView;
class TCustomers;
class ImportLinesModel;

// "Importassistent": customers (or the rows of another import target) from a text file. The user opens a file, arranges
// the column list so that its n-th entry names the column of the n-th value of a line, and starts the import into the
// customer list. Modal; the file and the arrangement live as long as the window (the arrangement can be saved to a file
// and loaded again).
class TFormImporter : public QDialog {
    Q_OBJECT

public:
    explicit TFormImporter(TCustomers& list, QWidget* parent = nullptr);
    // The same for the list of any import target (the article list's, for one).
    explicit TFormImporter(ImportTarget target, QWidget* parent = nullptr);
    ~TFormImporter() override;

    // Loads the file's lines; false (after a message) when it cannot be read.
    bool OpenFile(const QString& path);
    // The column list as it stands, empty entries included.
    QStringList Columns() const;
    void SetColumns(const QStringList& columns);

    QAction* ActionOpenFile() const { return actionOpenFile_; }
    QAction* ActionDelete() const { return actionDelete_; }
    QAction* ActionErase() const { return actionErase_; }
    QAction* ActionRefreshDataSet() const { return actionRefreshDataSet_; }
    QAction* ActionLoadSettings() const { return actionLoadSettings_; }
    QAction* ActionSaveSettings() const { return actionSaveSettings_; }

public slots:
    void reject() override;

private:
    void ChooseFile();
    void ShowRecord(int row);
    void DeleteEntry();
    void EraseEntry();
    void RereadFields();
    void LoadSettings();
    void SaveSettings();
    void StartImport();
    void UpdateEntryActions();
    void ShowResult(const QString& text, bool failed);
    void Retranslate();
    void changeEvent(QEvent* event) override;

    ImportTarget target_;
    std::vector<CsvReader::Record> records_;
    ImportLinesModel* linesModel_;
    QTableView* fileList_;
    QListWidget* recordValues_;
    QListWidget* fields_;
    QLabel* fileLabel_;
    QLabel* recordLabel_;
    QLabel* fieldsLabel_;
    QLabel* resultLabel_;
    QCheckBox* skipFirstLine_;
    QPushButton* importButton_;
    QProgressBar* progress_;
    QAction* actionOpenFile_;
    QAction* actionDelete_;
    QAction* actionErase_;
    QAction* actionRefreshDataSet_;
    QAction* actionLoadSettings_;
    QAction* actionSaveSettings_;
    bool busy_ = false;
};
