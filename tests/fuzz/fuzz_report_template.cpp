// Any bytes at all come back either as a template or as a problem that says why.
#include "side_windows/ReportTemplate.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pulpora;
    const TemplateParse parsed =
        parseReportTemplate(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!parsed.report) {
        if (parsed.problem.reason.isEmpty() || parsed.problem.place.line < 1)
            __builtin_trap();
        return 0;
    }
    const ReportTemplate& t = *parsed.report;
    for (const ReportBand* band : {&t.reportHeader, &t.pageHeader, &t.groupHeader, &t.detail,
                                   &t.groupFooter, &t.pageFooter, &t.reportFooter})
        for (const ReportElement& e : band->elements)
            expandReportText(e.text, 1, 2, QStringLiteral("01-Jan-25"));
    return 0;
}
