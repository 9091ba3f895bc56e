/*
 * Turns diskutil and drutil output lines into device paths, drive entries and track counts.
 * readStatusLine works as a small state machine: StatusState carries the header flag and the
 * half-built entry from one line to the next. It returns a drive and resets the state as soon as a
 * " Name:" value arrives. discTracks runs that machine over a whole output.
 */
#include "services/DriveListParser.h"

#include <QRegularExpression>
#include <QStringList>

QString DriveListParser::usbCandidate(const QString& line)
{
    const QString marker = "(external, physical):";
    if (!line.contains("external, physical"))
        return QString();
    QString device = line;
    // "/dev/disk2 (external, physical):" loses its marker and line ends and becomes "/dev/disk2".
    device.remove('\n').remove('\r').remove(marker);
    return device.trimmed();
}

int DriveListParser::trackCount(const QString& line)
{
    // The whole line must match; "Sessions: 1  Tracks: 3" gives 3.
    static const QRegularExpression tracks("^\\s*Sessions:\\s*\\d+\\s+Tracks:\\s*(\\d+)\\s*$");
    const QRegularExpressionMatch match = tracks.match(line);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

int DriveListParser::discTracks(const QStringList& lines, const QString& device)
{
    StatusState state;
    QString drive; // the drive whose entry the lines describe
    for (const QString& line : lines) {
        // VendorNeedsHeader lets a drive listed without a header still set drive, so the Sessions
        // line after its Name line is counted.
        if (const auto completed = readStatusLine(line, state, HeaderRule::VendorNeedsHeader))
            drive = completed->device;
        const int tracks = trackCount(line);
        if (tracks >= 0 && drive == device)
            return tracks;
    }
    return -1;
}

std::optional<DriveListParser::OpticalDrive> DriveListParser::readStatusLine(const QString& rawLine,
                                                                             StatusState& state,
                                                                             HeaderRule rule)
{
    QString line = rawLine;
    line.remove('\r').remove('\n');
    if (line.contains("Vendor   Product           Rev")) {
        state.headerSeen = true;
        return std::nullopt;
    }
    if (!state.headerSeen && rule == HeaderRule::NameNeedsHeader)
        return std::nullopt;
    // Only the first line after the header supplies vendor words, joined by single spaces. A blank
    // line leaves the vendor empty, so the next line is taken instead.
    if (state.headerSeen && state.pendingVendor.isEmpty()) {
        for (const QString& word : line.split(' ')) {
            if (word.trimmed().isEmpty())
                continue;
            if (!state.pendingVendor.isEmpty())
                state.pendingVendor += ' ';
            state.pendingVendor += word.trimmed();
        }
    }
    const QString nameKey = " Name:";
    const int at = line.indexOf(nameKey);
    if (at > 0)
        state.pendingName = line.mid(at + nameKey.size()).trimmed();
    if (state.pendingName.isEmpty())
        return std::nullopt;
    // Vendor "V P R" and device "/dev/disk3" give "V P R (/dev/disk3)". The reset means the next
    // drive needs a header of its own.
    OpticalDrive drive{state.pendingVendor + " (" + state.pendingName + ")", state.pendingName};
    state.headerSeen = false;
    state.pendingVendor.clear();
    state.pendingName.clear();
    return drive;
}
