/*
 * Builds the three options dialogs (quiz, drawing and texts) on a shared base that lays out, in
 * twips, a folder box with its label, "Valider" and "Annuler", plus check boxes that draw their
 * own wrapped caption. The base holds a reference to the folder variable in force, so storing a
 * folder writes straight into that variable. "Valider" first passes through retenir_dossier; only
 * when it accepts does the subclass store its options and call rendre_la_main, which re-enables
 * Form1 and hides the dialog. A refused folder is remembered so that "Annuler" can put the folder
 * in force back in the box.
 */
#include "frame/options_dialogues.h"

#include "platform/aide.h"
#include "frame/adaptation.h"
#include "frame/etat.h"
#include "frame/form1.h"
#include "frame/mot_de_passe.h"
#include "frame/options.h"
#include "frame/rapport_cadre.h"
#include "platform/ecriture_sure.h"
#include "platform/images.h"
#include "platform/messages.h"

#include <QDir>
#include <QPointer>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QWindow>

// --- CaseACocher

CaseACocher::CaseACocher(QWidget* parent, const QString& texte) : QCheckBox(texte, parent) {}

// The caption is taken out of the style option so the style draws only the indicator, which is
// then centred vertically: in a box 25 pixels high with a 13-pixel indicator, its top moves to 6.
// The caption is drawn separately with word wrap, to the right of the indicator.
void CaseACocher::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString texte = option.text;
    option.text.clear();
    QRect indicateur = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    indicateur.moveTop((height() - indicateur.height()) / 2);
    QStyleOptionButton coche = option;
    coche.rect = indicateur;
    p.drawPrimitive(QStyle::PE_IndicatorCheckBox, coche);

    const int espace = style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, this);
    QRect zone = rect();
    // QRect::right() is the last pixel inside the rectangle, so the caption starts one pixel after
    // it plus the style's label spacing.
    zone.setLeft(indicateur.right() + 1 + espace);
    const int alignement = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
    style()->drawItemText(&p, zone, alignement, palette(), isEnabled(), texte, QPalette::WindowText);
    if (hasFocus()) {
        QStyleOptionFocusRect cadre;
        cadre.initFrom(this);
        // The focus frame follows the wrapped caption's bounding box, clipped to the widget so a
        // caption taller than the box draws no frame outside it.
        cadre.rect = p.boundingRect(zone, alignement, texte).intersected(rect());
        p.drawPrimitive(QStyle::PE_FrameFocusRect, cadre);
    }
}

// Any point in the widget toggles it, not only the areas the style would count as indicator or
// label.
bool CaseACocher::hitButton(const QPoint& position) const { return rect().contains(position); }

// --- shared

void montrer_devant(Fenetre* dialogue, QWidget* ouvreur) {
    // A dialog that is no longer alive is not shown at all.
    if (!dialogue->vivante()) return;
    if (ouvreur) {
        // winId() creates the native windows, so both windowHandle() calls can return a handle and
        // the dialog can be kept above its opener.
        dialogue->winId();
        ouvreur->winId();
        if (dialogue->windowHandle() && ouvreur->windowHandle())
            dialogue->windowHandle()->setTransientParent(ouvreur->windowHandle());
    }
    dialogue->Show();
}

namespace {
// A tool window with only a title and a close box, whose size is fixed on Windows.
constexpr Qt::WindowFlags cadre_outil = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

QIcon icone(const QString& chemin) { return QIcon(QPixmap::fromImage(image_integree(chemin, QSize(14, 14)))); }

// The rectangle holds left, top, width and height in twips, in the order placer takes them.
void placer_rect(QWidget* controle, const QRectF& t) { placer(controle, t.x(), t.y(), t.width(), t.height()); }
}

// The background image is rendered at the size in pixels at 15 twips per pixel: 6210 × 3225 twips
// gives 414 × 215.
DialogueOptions::DialogueOptions(double largeur_twips, double hauteur_twips, const QString& titre, const QString& fond,
                                 QString& dossier)
    : Fenetre(largeur_twips, hauteur_twips, cadre_outil), dossier_en_vigueur_(dossier) {
    setWindowTitle(titre);
    HelpContextID = aide::sujet_options;
    couleur_de_fond(0xFFFFFF);
    image_de_fond(image_integree(fond, QSize(int(largeur_twips / 15), int(hauteur_twips / 15))));
}

CaseACocher* DialogueOptions::nouvelle_case(const QString& texte, double gauche, double haut, double largeur,
                                            double hauteur, bool cochee) {
    auto* c = new CaseACocher(client(), texte);
    placer(c, gauche, haut, largeur, hauteur);
    couleur_fond(c, 0xFFFFFF);
    police(c, "Arial", 8.25);
    c->setChecked(cochee);
    return c;
}

// dossier_actif sets the box's first state to match its Word box: false for the quiz, whose Word
// box starts unticked, and true for the others.
void DialogueOptions::poser_dossier_et_boutons(const QRectF& label, const QRectF& dossier, const QRectF& valider,
                                               const QRectF& annuler, bool dossier_actif) {
    Label1 = new Etiquette(client(), QStringLiteral("Répertoire de sauvegarde:"));
    placer_rect(Label1, label);
    police(Label1, "Arial", 8.25);
    Label1->transparente(true);
    repertoire_instal = new ZoneTexte(client());
    placer_rect(repertoire_instal, dossier);
    repertoire_instal->setEnabled(dossier_actif);
    Command2 = new BoutonCommande(client(), QStringLiteral("Valider"));
    placer_rect(Command2, valider);
    Command2->setIcon(icone(":/assets/options/valider.svg"));
    Command1 = new BoutonCommande(client(), QStringLiteral("Annuler"));
    placer_rect(Command1, annuler);
    Command1->setIcon(icone(":/assets/options/annuler.svg"));
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command1, &QPushButton::clicked, this, &DialogueOptions::Command1_Click);
}

void DialogueOptions::Show() { montrer_devant(this, Fenetre::si_chargee<Form1>()); }

// Each load puts dossier_programme() in the box, not the folder in force.
void DialogueOptions::Form_Load() {
    regle_15_twips(*this);
    repertoire_instal->setText(dossier_programme());
}

// However the dialog is unloaded, the main window is enabled again.
void DialogueOptions::Form_Unload(bool&) {
    if (Form1* f = Fenetre::si_chargee<Form1>()) f->setEnabled(true);
}

void DialogueOptions::suivre_case_word(bool cochee) { repertoire_instal->setEnabled(cochee); }

// The check uses the reports folder derived from the typed text, in native separators, but the
// typed text itself is what gets stored.
bool DialogueOptions::retenir_dossier() {
    const QString tape = repertoire_instal->text();
    const QString dossier = QDir::toNativeSeparators(dossier_rapports(tape));
    const QString raison = ecriture_sure::raison_dossier_inutilisable(dossier);
    if (raison.isEmpty()) {
        dossier_en_vigueur_ = tape;
        return true;
    }
    // isEnabledTo(this) looks only at the box and its parents below the dialog, so a disabled box
    // is seen as disabled even while the whole quiz dialog is disabled. A refused folder in such a
    // box is dropped silently and true lets the other options be stored.
    if (!repertoire_instal->isEnabledTo(this)) return true;
    dossier_refuse_ = tape;
    // The message box waits for an answer while events keep running, so the dialog may be gone by
    // then; the QPointer check ensures the focus is set only on a dialog that still exists.
    const QPointer<DialogueOptions> moi = this;
    MsgBoxFichier(QStringLiteral("Les rapports ne peuvent pas être enregistrés dans le répertoire « "), dossier,
                  ecriture_sure::message_avec_cause(QStringLiteral(" »."), raison), vb::vbExclamation);
    if (moi && moi->vivante()) repertoire_instal->setFocus();
    return false;
}

void DialogueOptions::rendre_la_main() {
    // Forgetting the refused text means a later "Annuler" leaves the box alone.
    dossier_refuse_.reset();
    if (Form1* f = Fenetre::si_chargee<Form1>()) f->setEnabled(true);
    Hide();
}

void DialogueOptions::Command1_Click() {
    // The folder in force comes back only if the box still holds exactly the refused text; any
    // other edit is kept as typed.
    if (dossier_refuse_ == repertoire_instal->text()) repertoire_instal->setText(dossier_en_vigueur_);
    rendre_la_main();
}

// --- Options_QCM

Options_QCM::Options_QCM()
    : DialogueOptions(6210, 3225, QStringLiteral("  Options générales du module Evaluation-QCM"),
                      ":/assets/options/fond_qcm.svg", chemin_QCM) {
    // Places are in twips (left, top, width, height); only the mark box starts ticked.
    Check1 = nouvelle_case(QStringLiteral("Afficher les réponses pour chaque question"), 975, 255, 4335, 225, false);
    Check2 = nouvelle_case(QStringLiteral("Obtenir une note en fin d'exercice"), 960, 630, 4065, 255, true);
    Check3 = nouvelle_case(QStringLiteral("Sauvegarder les réponses dans un fichier au format Microsoft WORD"), 960,
                           1020, 3315, 375, false);
    poser_dossier_et_boutons({1230, 1515, 3030, 285}, {1245, 1845, 4845, 315}, {1065, 2610, 1335, 315},
                             {2610, 2610, 1410, 315}, false);
    // Every change of the boxes runs their handlers, made by a click or by code.
    connect(Check1, &QCheckBox::toggled, this, &Options_QCM::Check1_Click);
    // Check2 has no handler: it is read only when "Valider" is pressed.
    connect(Check3, &QCheckBox::toggled, this, &Options_QCM::Check3_Click);
}

// Any change of the box, ticking or unticking, disables the dialog and opens the password dialog
// with the focus in its first box.
void Options_QCM::Check1_Click() {
    setEnabled(false);
    Mot_de_passe* gardien = Fenetre::obtenir<Mot_de_passe>();
    gardien->Show();
    gardien->Text_motdepasse1->setFocus();
}

void Options_QCM::Check3_Click() { suivre_case_word(Check3->isChecked()); }

// When the folder is refused, neither option is stored and the dialog stays open.
void Options_QCM::Command2_Click() {
    if (!retenir_dossier()) return;
    option_afficher_reponses = Check1->isChecked();
    option_note_fin = Check2->isChecked();
    rendre_la_main();
}

// --- Options_DESSIN

Options_DESSIN::Options_DESSIN()
    : DialogueOptions(6600, 2580, QStringLiteral("  Options générales du module Evaluation-schématisation"),
                      ":/assets/options/fond_dessin.svg", chemin_schema) {
    Check1 = nouvelle_case(QStringLiteral("Sauvegarder les réponses dans un fichier au format Microsoft WORD"), 1080,
                           255, 3255, 375, true);
    poser_dossier_et_boutons({1350, 750, 3030, 285}, {1365, 1080, 4845, 315}, {1185, 1860, 1335, 315},
                             {2730, 1860, 1410, 315}, true);
    connect(Check1, &QCheckBox::toggled, this, &Options_DESSIN::Check1_Click);
}

void Options_DESSIN::Check1_Click() { suivre_case_word(Check1->isChecked()); }

void Options_DESSIN::Command2_Click() {
    if (retenir_dossier()) rendre_la_main();
}

// --- Options_TEXTES

Options_TEXTES::Options_TEXTES()
    : DialogueOptions(6690, 2520, QStringLiteral("  Options générales du module Evaluation-Textes à trous"),
                      ":/assets/options/fond_textes.svg", chemin_textes) {
    Check1 = nouvelle_case(QStringLiteral("Sauvegarder les réponses dans un fichier au format Microsoft WORD"), 1065,
                           210, 3285, 375, true);
    poser_dossier_et_boutons({1335, 705, 3030, 285}, {1350, 1035, 4845, 315}, {1170, 1800, 1335, 315},
                             {2715, 1800, 1410, 315}, true);
    connect(Check1, &QCheckBox::toggled, this, &Options_TEXTES::Check1_Click);
}

// Unlike the folder, the text window's validation button follows the box at once, before
// "Valider".
void Options_TEXTES::Check1_Click() {
    const bool cochee = Check1->isChecked();
    suivre_case_word(cochee);
    montrer_bouton_valider_texte(cochee);
}

void Options_TEXTES::Command2_Click() {
    if (retenir_dossier()) rendre_la_main();
}
