/*
 * Qt Test cases for the shell's start-up helpers. They check that the window side's config search
 * matches the one read from the environment under several XDG settings, and that the banner
 * picture beside the program is preferred over one in the data folders. They also cover how
 * command-line arguments become start options and early answers, and the text shown when no window
 * can open. Each data function supplies rows that QFETCH reads in the slot of the same name, and
 * the cases that touch XDG variables save them first and put them back after their checks.
 */
#include "catalogue/config_location.h"
#include "ui/shell/program_paths.h"
#include "ui/shell/start_options.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sstream>
#include <vector>

// The windows take the folders from Qt, the command line from its own reading of the environment:
// both must find the same config.ini.
class TProgramPathsTest : public QObject {
    Q_OBJECT

    // A null array stands for an unset variable.
    static QByteArray variable(const char* name) {
        // Only an unset variable yields the default-constructed null array, which setOrUnset later
        // takes as the signal to unset instead of setting an empty value.
        return qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray();
    }
    static void setOrUnset(const char* name, const QByteArray& value) {
        // isNull rather than isEmpty matters: QByteArray("") is empty but not null, so the "empty"
        // row sets the variables to empty strings while "defaults" removes them.
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }

  private slots:
    void sameFoldersAsTheCommandLine_data() {
        QTest::addColumn<QByteArray>("configHome");
        QTest::addColumn<QByteArray>("dataDirs");
        QTest::newRow("defaults") << QByteArray() << QByteArray();
        QTest::newRow("empty") << QByteArray("") << QByteArray("");
        // Trailing slashes, a repeated folder, an empty entry and a ".." component are mixed in,
        // so both readings must treat each of these alike.
        QTest::newRow("set") << QByteArray("/srv/settings/") << QByteArray("/a:/b/:/a::/c/../d");
        QTest::newRow("relative folders") << QByteArray("settings") << QByteArray("share:/e");
    }
    void sameFoldersAsTheCommandLine() {
        QFETCH(QByteArray, configHome);
        QFETCH(QByteArray, dataDirs);
        const QByteArray oldConfigHome = variable("XDG_CONFIG_HOME");
        const QByteArray oldDataDirs = variable("XDG_DATA_DIRS");
        setOrUnset("XDG_CONFIG_HOME", configHome);
        setOrUnset("XDG_DATA_DIRS", dataDirs);

        // Both searches run under the same environment, so any difference in the three compared
        // fields comes from how each side reads the variables.
        const ostravo::TConfigSearch windows = WindowsConfigSearch(QCoreApplication::applicationDirPath());
        const ostravo::TConfigSearch plain = ostravo::ConfigSearchFromEnvironment();
        QCOMPARE(windows.programFolder, plain.programFolder);
        QCOMPARE(QString::fromStdString(windows.userConfigFolder),
                 QString::fromStdString(plain.userConfigFolder));
        QCOMPARE(windows.dataFolders, plain.dataFolders);

        setOrUnset("XDG_CONFIG_HOME", oldConfigHome);
        setOrUnset("XDG_DATA_DIRS", oldDataDirs);
    }

    // An installed program finds the banner picture among the shipped files; a local one wins.
    void bannerPictureBesideTheProgramThenInTheDataFolders() {
        // The scratch folder and everything created under it are removed when scratch goes out of
        // scope.
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QDir root(scratch.path());
        QVERIFY(root.mkpath(QStringLiteral("bin")) && root.mkpath(QStringLiteral("share/ostravo")));
        const QString shipped = root.filePath(QStringLiteral("share/ostravo/bar.gif"));
        const QString beside = root.filePath(QStringLiteral("bin/bar.gif"));
        const QByteArray oldDataDirs = variable("XDG_DATA_DIRS");
        // The data folders point at root/share, so the shipped picture is looked for as
        // share/ostravo/bar.gif.
        qputenv("XDG_DATA_DIRS", QFile::encodeName(root.filePath(QStringLiteral("share"))));

        // Before either file exists the lookup gives an empty string.
        QCOMPARE(LocalBannerPicture(root.filePath(QStringLiteral("bin"))), QString());
        // Opening for writing creates an empty file, and the temporary QFile closes it at the end
        // of the statement; existence is all the lookup needs.
        QFile(shipped).open(QIODevice::WriteOnly);
        QCOMPARE(LocalBannerPicture(root.filePath(QStringLiteral("bin"))), shipped);
        QFile(beside).open(QIODevice::WriteOnly);
        // With both files present, the copy in bin wins over the shipped one.
        QCOMPARE(LocalBannerPicture(root.filePath(QStringLiteral("bin"))), beside);

        setOrUnset("XDG_DATA_DIRS", oldDataDirs);
    }

    void startOptions_data() {
        QTest::addColumn<QStringList>("arguments");
        // A status of -1 means AnswerWithoutWindows returned no value, so the program would go on
        // to open windows.
        QTest::addColumn<int>("status");
        // The expected output is only a prefix of what is written to out.
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("configPath");
        QTest::newRow("none") << QStringList{} << -1 << QString() << QString();
        QTest::newRow("version") << QStringList{"--version"} << 0
                                 << QStringLiteral("ostravo " OSTRAVO_VERSION "\n") << QString();
        // Qt's own -platform option before --help does not stop help from being printed.
        QTest::newRow("help") << QStringList{"-platform", "xcb", "--help"} << 0
                              << QStringLiteral("Usage: ostravo") << QString();
        QTest::newRow("config") << QStringList{"--config", "/x/config.ini", "-style", "fusion"} << -1
                                << QString() << QStringLiteral("/x/config.ini");
        QTest::newRow("config with =")
            << QStringList{"--config=/y/config.ini"} << -1 << QString() << QStringLiteral("/y/config.ini");
        QTest::newRow("config without path") << QStringList{"--config"} << 2 << QString() << QString();
        QTest::newRow("config with empty path") << QStringList{"--config="} << 2 << QString() << QString();
        QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << QString() << QString();
        // The config path read before the bad option is still kept, even though the run ends with
        // status 2.
        QTest::newRow("unknown option after a good one")
            << QStringList{"--config", "/x/config.ini", "--bogus=1"} << 2 << QString()
            << QStringLiteral("/x/config.ini");
        // Qt reads its options after one dash or two; the browser engine's follow --webEngineArgs.
        QTest::newRow("Qt's options")
            << QStringList{"--platform", "xcb", "--style=fusion", "-reverse", "-someplugin"} << -1
            << QString() << QString();
        // A --help after --webEngineArgs belongs to the browser engine and is not taken as a
        // request for help.
        QTest::newRow("browser engine's options")
            << QStringList{"--webEngineArgs", "--remote-debugging-port=9000", "--help"} << -1 << QString()
            << QString();
    }
    void aMissingWindowSystemPluginNamesItsPackage_data() {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("line");
        // A missing wayland or xcb plugin gets a hint naming a package, a different cause is
        // passed through unchanged, and an empty cause is replaced by a generic message.
        QTest::newRow("wayland") << "Could not find the Qt platform plugin \"wayland\" in \"\""
                                 << "ostravo: cannot open a window: Could not find the Qt platform plugin "
                                    "\"wayland\" in \"\" (install the package qt6-wayland)";
        QTest::newRow("xcb") << "Could not find the Qt platform plugin \"xcb\" in \"\""
                             << "ostravo: cannot open a window: Could not find the Qt platform plugin "
                                "\"xcb\" in \"\" (install the package libqt6gui6)";
        QTest::newRow("no display") << "could not connect to display :9"
                                    << "ostravo: cannot open a window: could not connect to display :9";
        QTest::newRow("Qt said nothing")
            << ""
            << "ostravo: cannot open a window: no X11 or Wayland display could be reached";
    }
    void aMissingWindowSystemPluginNamesItsPackage() {
        QFETCH(QString, cause);
        QFETCH(QString, line);
        QCOMPARE(QString::fromStdString(CannotStartText(cause.toStdString())), line);
    }

    void startOptions() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, output);
        QFETCH(QString, configPath);
        // argv[0] is the program name, and bytes owns the UTF-8 copies, so it must stay alive
        // while argv points into it.
        std::vector<QByteArray> bytes{"ostravo"};
        for (const QString& argument : arguments)
            bytes.push_back(argument.toUtf8());
        std::vector<const char*> argv;
        for (const QByteArray& argument : bytes)
            argv.push_back(argument.constData());
        const TStartOptions options = ReadStartOptions(static_cast<int>(argv.size()), argv.data());
        std::ostringstream out;
        std::ostringstream err;
        // The string streams capture what would otherwise go to standard output and standard
        // error.
        const std::optional<int> answered = AnswerWithoutWindows(options, out, err);
        QCOMPARE(answered.value_or(-1), status);
        QVERIFY2(QString::fromStdString(out.str()).startsWith(output), out.str().c_str());
        QCOMPARE(QString::fromStdString(options.configPath.value_or("")), configPath);
        // Something is written to err exactly when the answer is status 2.
        QCOMPARE(err.str().empty(), status != 2);
    }
};

// The guiless main creates a QCoreApplication, which applicationDirPath needs.
QTEST_GUILESS_MAIN(TProgramPathsTest)
#include "program_paths_test.moc"
