#pragma once

#include <QString>
#include <QStringList>

class QPrinter;
class QWidget;

namespace pulpora {

inline constexpr const char* ReportFileName = "allreport.rpt";
inline constexpr const char* ChecklistFileName = "checklist.rpt";

// The report component: runs a report template against a collection and prints it, page
// by page as it reads the rows, so that no collection is ever held whole in memory.
// Starting it ends in success or in one error text, which names the file or field at fault.
class ReportEngine {
public:
    enum class Destination { Preview, Printer };

    // Entry 0 is the database the report reads, whatever database the template names.
    void setDataFile(int index, const QString& path);
    void setReportFileName(const QString& path) { reportFileName_ = path; }
    void setDestination(Destination destination) { destination_ = destination; }
    // The program's printer unless another is given; another takes the template's paper.
    void setPrinter(QPrinter* printer) { printer_ = printer; }
    void setParentWidget(QWidget* parent) { parent_ = parent; }

    // Prints the report: to a print-preview window unless told otherwise.
    bool start();
    QString lastErrorText() const { return lastErrorText_; }

private:
    QStringList dataFiles_;
    QString reportFileName_;
    Destination destination_ = Destination::Preview;
    QPrinter* printer_ = nullptr;
    QWidget* parent_ = nullptr;
    QString lastErrorText_;
};

// The program's one printer. What the user chooses in Print Setup stays with it for the
// rest of the run, and the paper and orientation chosen then override the template's.
QPrinter& programPrinter();
bool programPrinterPageChosen();
void setProgramPrinterPageChosen();

} // namespace pulpora
