// fontconfig's configuration as the program reads it at start: on a thread of its own, started
// only once the application object exists, and without it when the system refuses the thread.
#include "frame/demarrage.h"
#include "frame/form1.h"
#include "modules.h"
#include "platform/polices.h"
#include "quiz/fenetre_qcm.h"
#include "tests/support/fixture.h"
#include "tests/support/pilote.h"
#include "texts/fenetre_texte.h"

#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QProcess>
#include <QtTest>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {
int fils() { return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(); }
int fils_avant_application = 0, fils_sans_application = 0;

// The program's start in a process allowed few threads: prints the family its main window's texts
// are drawn with; given a folder, then saves the quiz's sheet as BMP there and chooses a text theme,
// printing each step done.
int depart_sans_fil(int argc, char** argv) {
    preparer_processus();
    QApplication application(argc, argv);
    preparer_application(application, enregistrer_modules);
    demarrer();
    QCoreApplication::processEvents();
    std::printf("%s\n", qPrintable(QFontInfo(Fenetre::obtenir<Form1>()->font()).family()));
    if (argc < 3) return 0;
    std::fflush(stdout);
    fenetre_QCM* q = Fenetre::obtenir<fenetre_QCM>();
    q->Show();
    const QString fichier = QDir(QFile::decodeName(argv[2])).filePath(QStringLiteral("feuille.bmp"));
    EnregistrerSousScripte dialogue;
    dialogue.repondre(fichier);
    q->Toolbar1_ButtonClick(QStringLiteral("Enregistrer_sous"));
    if (QFileInfo::exists(fichier)) std::printf("bmp\n");
    std::fflush(stdout);
    Fenetre::obtenir<Form1>()->Picture13_Click();
    cliquer(Fenetre::obtenir<fenetre_texte>()->etiquettes_themes.value(QStringLiteral("Label_chimie5")));
    QCoreApplication::processEvents();
    std::printf("theme\n");
    std::fflush(stdout);
    std::_Exit(0);  // the windows' questions at the end are not the point
}

// A pids control group of the test's own, capped at a number of tasks (threads count among them),
// under the first hierarchy that has the controller: version 1's own, else version 2's. Removed at
// the end, once the process moved into it is over.
struct GroupeDeTaches {
    QByteArray procs;  // where a process writes 0 to move itself in
    QString chemin;
    ~GroupeDeTaches() {
        if (!chemin.isEmpty()) QDir().rmdir(chemin);
    }
    bool creer(int taches) {
        for (const char* racine : {"/sys/fs/cgroup/pids", "/sys/fs/cgroup"}) {
            const QString essai = QStringLiteral("%1/vantarel-essai-%2").arg(racine).arg(getpid());
            if (!QDir().mkdir(essai)) continue;
            QFile max(essai + QStringLiteral("/pids.max"));
            if (max.open(QIODevice::WriteOnly | QIODevice::ExistingOnly | QIODevice::Unbuffered) &&
                max.write(QByteArray::number(taches)) > 0) {
                chemin = essai;
                procs = QFile::encodeName(essai + QStringLiteral("/cgroup.procs"));
                return true;
            }
            max.close();
            QDir().rmdir(essai);
        }
        return false;
    }
    // In the child process started: moves it into the group (false when refused).
    bool entrer() const {
        const int f = open(procs.constData(), O_WRONLY | O_CLOEXEC);
        return f >= 0 && write(f, "0", 1) == 1;
    }
};
}  // namespace

class TestPolices : public QObject {
    Q_OBJECT
private slots:
    void lecture_seulement_une_fois_l_application_faite() { QCOMPARE(fils_sans_application, fils_avant_application); }

    // A user at his limit of processes (threads count among them; the limit binds no superuser:
    // the start runs as a user of its own, whose count no other test's processes add to). Given one thread, for Qt's painting, the program starts, its
    // fonts read by Qt. On an X display, whose events and bus need threads, it ends at once given
    // none, saying why. Given a few, it either ends so or starts, and then a BMP save and a text
    // theme end (Qt's painting shares its work among the threads of a pool). The same for the
    // superuser, whom no such limit binds, in a control group that caps its tasks.
    void depart_quand_le_systeme_refuse_le_fil_data() {
        QTest::addColumn<bool>("x");
        QTest::addColumn<int>("limite");
        QTest::addColumn<bool>("actions");
        QTest::addColumn<bool>("groupe");
        QTest::newRow("offscreen") << false << 2 << false << false;
        QTest::newRow("X") << true << 0 << false << false;
        for (int limite = 3; limite <= 10; ++limite)
            QTest::addRow("X, %d processus, thème et BMP", limite) << true << limite << true << false;
        for (int limite = 3; limite <= 10; ++limite)
            QTest::addRow("X, superutilisateur, groupe de %d tâches, thème et BMP", limite) << true << limite << true << true;
    }
    void depart_quand_le_systeme_refuse_le_fil() {
        QFETCH(bool, x);
        QFETCH(int, limite);
        QFETCH(bool, actions);
        QFETCH(bool, groupe);
        GroupeDeTaches taches;
        if (groupe && geteuid() != 0) QSKIP("the control group's rows run as the superuser");
        if (groupe && !taches.creer(limite))
            QSKIP("no pids controller here in which this process may make a group (/sys/fs/cgroup/pids, /sys/fs/cgroup)");
        QTemporaryDir execution;  // its own, so that Qt makes none in /tmp
        const QByteArray dossier = QFile::encodeName(execution.path());
        QProcess depart, serveur;
        const auto fin = qScopeGuard([&serveur] { serveur.terminate(), serveur.waitForFinished(); });
        QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
        if (x) {
            serveur.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-ac")});
            if (!serveur.waitForReadyRead(20000)) QSKIP("no X server to be had");
            environnement.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + serveur.readLine().trimmed());
            environnement.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        }
        environnement.insert(QStringLiteral("XDG_RUNTIME_DIR"), execution.path());
        // The sanitizer build's leak check needs a thread of its own at exit, which the limit refuses.
        const QString asan = environnement.value(QStringLiteral("ASAN_OPTIONS"));
        environnement.insert(QStringLiteral("ASAN_OPTIONS"),
                             asan.isEmpty() ? QStringLiteral("detect_leaks=0") : asan + QStringLiteral(":detect_leaks=0"));
        depart.setProcessEnvironment(environnement);
        constexpr uid_t autre = 65533;
        depart.setChildProcessModifier([dossier, limite, &taches] {
            if (!taches.procs.isEmpty()) {
                if (!taches.entrer()) _exit(92);
                return;  // the superuser, with the group's cap only
            }
            if (geteuid() == 0 && (chown(dossier.constData(), autre, autre) != 0 || setgid(autre) != 0 ||
                                   setuid(autre) != 0))
                _exit(90);
            const rlimit permis = {rlim_t(limite), rlim_t(limite)};
            if (setrlimit(RLIMIT_NPROC, &permis) != 0) _exit(91);
        });
        QStringList arguments = {QStringLiteral("--sans-fil")};
        if (actions) arguments << execution.path();
        depart.start(QCoreApplication::applicationFilePath(), arguments);
        const bool fini = depart.waitForFinished(30000);
        if (!fini) depart.kill(), depart.waitForFinished();
        if (depart.exitCode() == 90) QSKIP("no switch to an unprivileged user here");
        if (depart.exitCode() == 92) QSKIP("no move into the pids control group here");
        const QByteArray erreurs = depart.readAllStandardError(), sortie = depart.readAllStandardOutput();
        QVERIFY2(fini, (sortie + "frozen\n" + erreurs).constData());
        if (actions && depart.exitCode() == 0) {
            QCOMPARE(sortie, QByteArray("Liberation Sans\nbmp\ntheme\n"));
            return;
        }
        QVERIFY2(limite < 10, erreurs.constData());  // ten let it start
        QVERIFY2(depart.exitStatus() == QProcess::NormalExit && (depart.exitCode() != 0) == x, erreurs.constData());
        QCOMPARE(sortie.trimmed(), x ? QByteArray() : QByteArray("Liberation Sans"));
        QVERIFY2(!x || erreurs.startsWith("Vantarel ne peut pas démarrer : le système refuse de créer les tâches"), erreurs);
    }

    // The random pupil refused the thread of its own watchdog ends saying so.
    void l_eleve_au_hasard_sans_fil_pour_sa_garde() {
        GroupeDeTaches taches;
        if (geteuid() != 0) QSKIP("the control group's cap is set as the superuser");
        if (!taches.creer(2)) QSKIP("no pids controller here in which this process may make a group");
        QProcess eleve;
        QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
        environnement.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environnement.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        eleve.setProcessEnvironment(environnement);
        eleve.setChildProcessModifier([&taches] {
            if (!taches.entrer()) _exit(92);
        });
        eleve.start(QStringLiteral(OUTIL_ELEVE_ALEATOIRE), {QStringLiteral("1"), QStringLiteral("50")});
        const bool fini = eleve.waitForFinished(60000);
        if (!fini) eleve.kill(), eleve.waitForFinished();
        if (eleve.exitCode() == 92) QSKIP("no move into the pids control group here");
        const QByteArray sortie = eleve.readAllStandardOutput() + eleve.readAllStandardError();
        QVERIFY2(fini && eleve.exitStatus() == QProcess::NormalExit && eleve.exitCode() == 1, sortie.constData());
        QVERIFY2(sortie.contains("its watchdog thread could not be started"), sortie.constData());
    }
};

int main(int argc, char* argv[]) {
    if (argc >= 2 && std::strcmp(argv[1], "--sans-fil") == 0) return depart_sans_fil(argc, argv);
    // As the program's main() does, before anything has used fontconfig.
    preparer_processus();
    fils_avant_application = fils();
    lancer_lecture_polices();
    fils_sans_application = fils();
    QApplication application(argc, argv);
    preparer_application(application);  // over before the test library adds to the environment
    TestPolices essai;
    return QTest::qExec(&essai, argc, argv);
}

#include "tst_polices.moc"
