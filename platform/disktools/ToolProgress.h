#pragma once

#include <QString>
#include <optional>

// Turns the progress lines of the real writing tools into the
// "DRStatusPercentCompleteKey: F" lines the callers read (F from 0 to 1).
class ToolProgress
{
public:
    // xorriso's and cdrecord's "   53 of  150 MB written" lines.
    static std::optional<double> fromRecorder(const QString& line);
    // genisoimage's " 13.01% done, estimate finish ..." lines.
    static std::optional<double> fromImageWriter(const QString& line);
    static QString line(double fraction);
    // The phase that the percentages after it belong to, as
    // "DRStatusStateKey: STATE" (the disc recording framework's names).
    static constexpr const char* kVerifying = "DRStatusStateVerifying";
    static QString stateLine(const QString& state);
    // "PERCENT:F" with F from 0 to 100, as "hdiutil create -puppetstrings"
    // reports its progress.
    static QString puppetLine(double fraction);
};
