// A pupil's work stays under that pupil's name: one activity window at a time from the main
// window, each quiz sheet on its own questions, and a clean sheet for the next pupil.
#include "circuit/ajout_texte.h"
#include "circuit/fenetre_dessin.h"
#include "frame/etat.h"
#include "frame/form1.h"
#include "frame/options_dialogues.h"
#include "frame/result_eval.h"
#include "optics/sheet/fenetre_dessin_optique.h"
#include "platform/document.h"
#include "platform/messages.h"
#include "quiz/banques.h"
#include "quiz/etat_qcm.h"
#include "quiz/fenetre_qcm.h"
#include "tests/support/fixture.h"
#include "tests/support/pilote.h"
#include "texts/fenetre_texte.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The confirmation text that every validated answer raises; both `valider` and the quiz report
// test script it once for each answer.
const QString VALIDER = QStringLiteral("Voulez-vous vraiment valider votre réponse?");

// Only visible activity windows count, so a window that is loaded but hidden does not count as
// open when the tests check that exactly one activity shows.
QList<FenetreActivite*> activites_visibles() {
    QList<FenetreActivite*> l;
    for (Fenetre* f : Fenetre::fenetres_chargees())
        if (auto* a = qobject_cast<FenetreActivite*>(f); a && a->isVisible()) l << a;
    return l;
}

// Identifies through the window's own dialog, from its tool bar.
void identifier(FenetreActivite* a, const QString& nom, const QString& date = QStringLiteral("01/02/2027"),
                const QString& classe = QStringLiteral("5e B")) {
    // The circuit drawing window takes the lowercase tool bar key and the other activity windows
    // take the capitalised one; `qobject_cast` picks which key to send.
    a->Toolbar1_ButtonClick(qobject_cast<fenetre_dessin*>(a) ? "identification" : "Identification");
    // The last visible identification dialog among the loaded windows is used; if none is found,
    // `QVERIFY` records the failure and returns from this helper only.
    IdentificationActivite* d = nullptr;
    for (Fenetre* f : Fenetre::fenetres_chargees())
        if (auto* i = qobject_cast<IdentificationActivite*>(f); i && i->isVisible()) d = i;
    QVERIFY(d);
    taper(d->Nom, nom);
    taper(d->Prenom, QStringLiteral("Lina"));
    taper(d->Classe, classe);
    // The date goes straight into the field instead of being typed.
    d->Temps->setText(date);
    cliquer(d->Command1);
}

// The box answer is queued before the click because the confirmation appears during `clic`;
// afterwards `en_ordre` checks that the scripted boxes came in order, and `bilan` explains any
// mismatch.
void valider(const std::function<void()>& clic) {
    MessagesScriptes boites;
    boites.attendre(VALIDER, vb::vbOK);
    clic();
    QVERIFY2(boites.en_ordre(), qPrintable(boites.bilan()));
}

// An answer is picked, confirmed and then passed with `Continuer`, so the sheet moves on to its
// next question.
void repondre(fenetre_QCM* q, int choix) {
    q->Option_rep_Click(choix);
    valider([q] { q->Valid_reponse_Click(); });
    q->Continuer_Click();
}

// The search over the quiz topics is linear on the label; `qFatal` aborts the whole test run on a
// wrong label instead of failing one test.
const ThemeQCM& theme_qcm(const char* etiquette) {
    for (const ThemeQCM& t : fenetre_QCM::themes())
        if (QLatin1String(t.etiquette) == QLatin1String(etiquette)) return t;
    qFatal("no topic %s", etiquette);
}

// A pupil's work in each activity window, and whether the sheet still holds some.
struct Activite {
    const char* nom;
    BoitePicture* Form1::*bouton;
    std::function<void(FenetreActivite*)> travailler;
    std::function<bool(FenetreActivite*)> travail_present;
};
// The list is built once; its order gives the row indices that the data function hands to the
// clean sheet test.
const QList<Activite>& activites() {
    static const QList<Activite> l = {
        {"quiz", &Form1::Picture9,
         [](FenetreActivite* a) {
             auto* q = static_cast<fenetre_QCM*>(a);
             q->Label_theme_Click(theme_qcm("Label_optique2"));
             repondre(q, 1);
         },
         [](FenetreActivite* a) { return static_cast<fenetre_QCM*>(a)->Frame_QCM->isVisibleTo(a); }},
        {"textes", &Form1::Picture14,
         [](FenetreActivite* a) {
             auto* t = static_cast<fenetre_texte*>(a);
             t->Label_theme_Click(*fenetre_texte::theme("Label_optique2"));
             taper(t->Text(1), QStringLiteral("rectiligne"));
         },
         [](FenetreActivite* a) { return static_cast<fenetre_texte*>(a)->Text.UBound() > 0; }},
        {"circuits", &Form1::Picture11,
         [](FenetreActivite* a) {
             auto* c = static_cast<fenetre_dessin*>(a);
             c->Label_theme_Click(fenetre_dessin::themes()[0]);
             valider([c] { c->Valid_Click(); });
         },
         [](FenetreActivite* a) { return static_cast<fenetre_dessin*>(a)->tableau_reponse_DESSIN.Count() > 0; }},
        {"optique", &Form1::Picture12,
         [](FenetreActivite* a) {
             auto* o = static_cast<fenetre_dessin_optique*>(a);
             o->Label_optique_Click(2);
             valider([o] { o->Valid_Click(); });
         },
         [](FenetreActivite* a) { return static_cast<fenetre_dessin_optique*>(a)->tableau_reponse_DESSIN_optique.Count() > 0; }},
    };
    return l;
}
}

class TestEleveSuivant : public QObject {
    Q_OBJECT
private slots:
    // Resetting both before and after each test means no window or global state leaks from one
    // test into the next.
    void init() { reinitialiser_programme(); }
    void cleanup() { reinitialiser_programme(); }

    // An impatient second click lands inside the first one's pause, or, after a button without
    // a pause, on the main window hidden by then.
    void un_second_bouton_pendant_l_ouverture_n_ouvre_rien() {
        // Each pair is run from a freshly reset program, so every first click starts with no
        // activity window loaded.
        for (auto [premier, second] : {std::pair{&Form1::Picture8, &Form1::Picture13},
                                       {&Form1::Picture13, &Form1::Picture8},
                                       {&Form1::Picture11, &Form1::Picture13}}) {
            reinitialiser_programme();
            Form1* f = demarrer_programme();
            f->Show();
            // A zero-delay timer runs the second click only when the event loop turns: during the
            // first click if that click waits, or afterwards if it does not. `second` is copied in
            // because a structured binding cannot be captured directly.
            QTimer::singleShot(0, f, [f, second = second] { cliquer(f->*second); });
            cliquer(f->*premier);
            // The short wait lets the queued click and any pending openings run before the windows
            // are counted.
            QTest::qWait(20);
            const QList<FenetreActivite*> ouvertes = activites_visibles();
            QCOMPARE(ouvertes.size(), 1);
            // The one window open must be the text window exactly when the first click was
            // `Picture13`; in the other two pairs it must not be a text window.
            QCOMPARE(qobject_cast<fenetre_texte*>(ouvertes[0]) != nullptr, premier == &Form1::Picture13);
        }
    }

    void un_theme_d_une_autre_fenetre_ne_change_pas_la_feuille_du_qcm() {
        auto* q = Fenetre::obtenir<fenetre_QCM>();
        q->Show();
        q->Label_theme_Click(theme_qcm("Label_elec7"));
        repondre(q, 1);
        Fenetre::obtenir<fenetre_texte>()->Label_theme_Click(*fenetre_texte::theme("Label_chimie14"));
        repondre(q, 1);
        // After two answers, the label must show row 3, column 3 of the Elec7 sheet, even though
        // the text window chose a chemistry theme in between.
        QCOMPARE(q->label_question->text(), (*feuille_de_cle("Elec7")->feuille)[3][3]);
    }

    void un_autre_eleve_repart_d_une_feuille_propre_data() {
        QTest::addColumn<int>("activite");
        // Each row is named after its activity and carries that activity's index in `activites()`.
        for (int i = 0; i < activites().size(); ++i) QTest::newRow(activites()[i].nom) << i;
    }
    void un_autre_eleve_repart_d_une_feuille_propre() {
        QFETCH(int, activite);
        const Activite& cas = activites()[activite];
        Form1* f = demarrer_programme();
        f->Show();
        cliquer(f->*cas.bouton);
        // `QPointer` is used because a new pupil may delete the window; `value(0)` gives null when
        // nothing opened, which the next check catches.
        QPointer<FenetreActivite> a = activites_visibles().value(0);
        QVERIFY(a);
        identifier(a, QStringLiteral("Martin"));
        cas.travailler(a);
        QVERIFY(cas.travail_present(a));

        // The same pupil on another day keeps the work.
        identifier(a, QStringLiteral("martin "), QStringLiteral("02/02/2027"));
        QVERIFY(a && a->vivante() && a->isEnabled());
        QVERIFY(cas.travail_present(a));
        {
            // A box emptied by mistake, refused, names nobody else.
            MessagesScriptes boites;
            boites.attendre(QStringLiteral("Attention: vous devez indiquer une classe!"), vb::vbOK);
            // An empty class triggers the warning box; the sheet and its work must survive the
            // refusal.
            identifier(a, QStringLiteral("Martin"), QStringLiteral("02/02/2027"), QString());
            QVERIFY2(boites.en_ordre(), qPrintable(boites.bilan()));
            QVERIFY(a && a->vivante());
            QVERIFY(cas.travail_present(a));
        }

        // The tab visibility and the window position are recorded so the next pupil's window can
        // be compared against them.
        QList<bool> onglets;
        for (int i = 0; i < a->nombre_onglets(); ++i) onglets << a->bouton_onglet(i)->isVisibleTo(a);
        const QPoint place = a->pos();
        identifier(a, QStringLiteral("Durand"));
        // Naming a different pupil retires the old window, either deleted or no longer alive.
        QVERIFY(!a || !a->vivante());
        const QList<FenetreActivite*> ouvertes = activites_visibles();
        QCOMPARE(ouvertes.size(), 1);
        FenetreActivite* b = ouvertes[0];
        QVERIFY(b->isEnabled());
        // The replacement window keeps the place, tabs and new name but starts with no work from
        // Martin.
        QVERIFY(!cas.travail_present(b));
        QCOMPARE(b->pos(), place);
        QCOMPARE(b->Nom->text(), QStringLiteral("Durand"));
        for (int i = 0; i < b->nombre_onglets(); ++i) QCOMPARE(b->bouton_onglet(i)->isVisibleTo(b), onglets[i]);
        // The main window must stay hidden through the swap.
        QVERIFY(!Fenetre::si_chargee<Form1>()->isVisible());
    }

    // The old sheet's text dialog goes with it at once, even while a wait puts off its end.
    void le_dialogue_de_l_ancienne_feuille_part_avec_elle() {
        auto* c = Fenetre::obtenir<fenetre_dessin>();
        c->Show();
        identifier(c, QStringLiteral("Martin"));
        c->Label_theme_Click(fenetre_dessin::themes()[0]);
        // The text dialog is opened on Martin's sheet before Durand identifies.
        c->montrer_Ajout_texte();
        identifier(c, QStringLiteral("Durand"));
        // The dialog must already be unloaded right after the change of pupil, without waiting.
        QVERIFY(!Fenetre::si_chargee<Ajout_texte>());
    }

    // Work kept beyond its sheet keeps its pupil: the optics pictures kept across themes for the
    // next report, and the marks of a quiz sheet left when its window closes.
    void le_travail_laisse_garde_son_eleve() {
        auto* o = Fenetre::obtenir<fenetre_dessin_optique>();
        o->Show();
        identifier(o, QStringLiteral("Martin"));
        o->Label_optique_Click(2);
        valider([o] { o->Valid_Click(); });
        // The optics identification dialog is opened and closed with `Command3`, then another
        // theme is chosen with Martin's drawings still on the sheet.
        o->Toolbar1_ButtonClick(QStringLiteral("Identification"));
        cliquer(Fenetre::si_chargee<Identification_dessin_optique>()->Command3);
        QPointer<fenetre_dessin_optique> avant = o;
        o->Label_optique_Click(1);
        identifier(o, QStringLiteral("Durand"));
        QVERIFY(!avant || !avant->vivante());
        // Durand's new optics window starts with no kept drawing answers.
        QCOMPARE(Fenetre::si_chargee<fenetre_dessin_optique>()->tableau_reponse_DESSIN_optique.Count(), 0);

        auto* q = Fenetre::obtenir<fenetre_QCM>();
        q->Show();
        identifier(q, QStringLiteral("Martin"));
        q->Label_theme_Click(theme_qcm("Label_elec7"));
        repondre(q, 1);
        MessagesScriptes boites;
        // Quitting the quiz asks for confirmation, answered Yes; `Unload` must report that the
        // window closed.
        boites.attendre(QStringLiteral("Voulez-vous vraiment quitter le module QCM?"), vb::vbYes);
        QVERIFY(q->Unload());
        // The global pupil name changes only after the quiz closed, so the result form must take
        // Martin from the marks the sheet left.
        nom_eleve = QStringLiteral("Durand");
        Result_eval* r = Fenetre::obtenir<Result_eval>();
        r->remplir();
        QCOMPARE(r->Nom_eval->text(), QStringLiteral("Martin"));
    }

    // The next pupil's report holds his own answers only, marked over his own sheet.
    void le_rapport_du_qcm_ne_tient_que_la_feuille_de_son_eleve() {
        // Reports go to a temporary directory that is removed at the end of the test.
        QTemporaryDir dossier;
        chemin_QCM = dossier.path();
        QList<QStringList> rapports;
        // The hook records the paragraph texts of every saved document, so the report can be
        // inspected.
        traitement_texte::installer_crochet_enregistrement([&rapports](const traitement_texte::Document& d, const QString&) {
            QStringList l;
            for (const traitement_texte::Paragraphe& p : d.paragraphes()) l << p.texte();
            rapports << l;
        });
        auto* q = Fenetre::obtenir<fenetre_QCM>();
        q->Show();
        Fenetre::obtenir<Options_QCM>()->Check3->setChecked(true);
        identifier(q, QStringLiteral("Martin"));
        q->Label_theme_Click(theme_qcm("Label_elec7"));
        // Column 9 holds the correct option number, so answering 2 when it is 1, and 1 otherwise,
        // makes both of Martin's answers wrong.
        for (int i = 1; i <= 2; ++i) repondre(q, tableau_QCM[i][9].toInt() == 1 ? 2 : 1);  // wrong answers
        identifier(q, QStringLiteral("Durand"));
        // The window may have been replaced for Durand, so it is fetched again.
        q = Fenetre::si_chargee<fenetre_QCM>();
        QVERIFY(q);
        if (!q->Frame_QCM->isVisibleTo(q)) q->Label_theme_Click(theme_qcm("Label_elec7"));
        const int n = feuille_de_cle("Elec7")->nb_lignes;
        MessagesScriptes boites;
        // One confirmation per question is expected, then the end-of-exercise box.
        for (int i = 1; i <= n; ++i) boites.attendre(VALIDER, vb::vbOK);
        boites.attendre(QStringLiteral("Exercice terminé"), vb::vbOK);
        // The loop stops early once a report is saved or the window is gone.
        for (int i = 1; i <= n && q && rapports.isEmpty(); ++i) {
            // The correct option of the current question is chosen, so Durand answers every
            // question right.
            q->Option_rep_Click(tableau_QCM[question_courante_QCM][9].toInt());
            q->Valid_reponse_Click();
            q->Continuer_Click();
        }
        QVERIFY2(boites.en_ordre(), qPrintable(boites.bilan()));
        // Clearing the hook keeps later tests from recording saves.
        traitement_texte::installer_crochet_enregistrement({});
        QCOMPARE(rapports.size(), 1);
        const QStringList& r = rapports[0];
        QVERIFY(r.join('\n').contains(QStringLiteral("Durand")));
        QCOMPARE(r.filter(QRegularExpression("^Question n°")).size(), n);
        // Full marks, n out of n, show that Martin's two wrong answers were not counted in
        // Durand's report.
        QVERIFY(r.contains(QStringLiteral("NOTE INDICATIVE:  ") + texte_note(float(n), n)));
    }
};

// The `.moc` include is needed because the `Q_OBJECT` class is defined in this source file.
QTEST_MAIN(TestEleveSuivant)
#include "tst_eleve_suivant.moc"
