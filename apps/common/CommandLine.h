#pragma once

#include <QCommandLineParser>

namespace spincup {

/// The command line of one of our programs. It is read before any window system is touched, so that `--help`
/// and a complaint about a bad argument work everywhere.
class CommandLine : public QCommandLineParser {
public:
    explicit CommandLine(const QString& description);

    /// Ends the process after `--help`, or with one line on an unknown option or a wrong number of operands.
    void read(int argc, char** argv, int fewestOperands = 0, int mostOperands = 0);

    /// Ends the process with one line on the error stream and a non-zero status.
    [[noreturn]] void fail(const QString& problem) const;

private:
    QString program_;
};

} // namespace spincup
