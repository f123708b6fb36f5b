/*
 * Builds the frame that activity windows share: an identity banner, a title banner, a tool bar and
 * sliding tab panels, plus the bookkeeping that ties a started sheet to its pupil. Toolbar1
 * reports each click by key to the virtual Toolbar1_ButtonClick, which saves, prints, quits or
 * opens the identification. Form_Load fills the identity boxes, collapses every panel, then calls
 * charger_activite. When a different pupil identifies, recommencer unloads the window with
 * recommencement_ set, so Form_Unload skips its question, then emits remplacee and shows a fresh
 * instance in the same place and state. Panels slide 8 units per one-millisecond pause and stop if
 * the window dies meanwhile.
 */
#include "frame/fenetre_activite.h"

#include "frame/adaptation.h"
#include "frame/etat.h"
#include "frame/facteur_impression.h"
#include "frame/form1.h"
#include "frame/identification.h"
#include "frame/impression.h"
#include "platform/capture.h"
#include "platform/dialogues.h"
#include "platform/ecran.h"
#include "platform/messages.h"
#include "platform/temporisation.h"

#include <QAction>
#include <QGridLayout>
#include <QPointer>
#include <QToolButton>

// The returned order is frame, name, first name, class, date. The name boxes sit at gauche_boites
// and the class and date boxes at gauche_boites_droite, on rows 120 and 480 twips down in an
// 855-twip-high frame.
BandeauIdentite creer_bandeau_identite(QWidget* parent, double gauche, double haut, double largeur,
                                       double gauche_boites, double gauche_boites_droite) {
    auto* cadre = new CadreGroupe(parent);
    placer(cadre, gauche, haut, largeur, 855);
    cadre->fond(0xFFFFFF);
    auto boite = [cadre](const QString& texte, double g, double h, double l) {
        auto* z = new ZoneTexte(cadre, texte);
        placer(z, g, h, l, 325);
        z->setReadOnly(true);
        couleur_fond(z, 0xFFFFC0);
        return z;
    };
    return {cadre, boite(QStringLiteral("Nom:"), gauche_boites, 120, 1935),
            boite(QStringLiteral("Prénom:"), gauche_boites, 480, 1935),
            boite(QStringLiteral("Classe:"), gauche_boites_droite, 120, 1575),
            boite(QStringLiteral("Date:"), gauche_boites_droite, 480, 1575)};
}

// --- the tool bar

BarreOutils::BarreOutils(QWidget* parent, int colonnes, QSize taille_bouton, QSize taille_image)
    : QWidget(parent), colonnes_(colonnes), taille_bouton_(taille_bouton), taille_image_(taille_image) {
    // Zero margins and spacing put the buttons edge to edge. Top-left alignment keeps a partly
    // filled grid from spreading out.
    grille_ = new QGridLayout(this);
    grille_->setContentsMargins(0, 0, 0, 0);
    grille_->setSpacing(0);
    grille_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// Each item takes the next cell of a grid filled row by row. With 4 columns, the sixth item (count
// 5) lands at row 1, column 1. Separators take cells too, so they shift the buttons after them.
// The key is both the action's object name and what bouton_clique reports.
QAction* BarreOutils::ajouter(const QString& cle, const QString& infobulle, const QImage& image) {
    auto* a = new QAction(QIcon(QPixmap::fromImage(image)), infobulle, this);
    a->setToolTip(infobulle);
    a->setObjectName(cle);
    addAction(a);
    auto* b = new QToolButton(this);
    b->setDefaultAction(a);
    b->setAutoRaise(true);
    b->setIconSize(taille_image_);
    b->setFixedSize(taille_bouton_);
    b->setFocusPolicy(Qt::NoFocus);
    const int n = grille_->count();
    grille_->addWidget(b, n / colonnes_, n % colonnes_);
    connect(a, &QAction::triggered, this, [this, cle] { emit bouton_clique(cle); });
    return a;
}

// The spacer has the given width and the buttons' height, and it fills a grid cell as a button
// would.
void BarreOutils::ajouter_separateur(int largeur) {
    auto* s = new QWidget(this);
    s->setFixedSize(largeur, taille_bouton_.height());
    const int n = grille_->count();
    grille_->addWidget(s, n / colonnes_, n % colonnes_);
}

// --- the window

FenetreActivite::FenetreActivite(double largeur_twips, double hauteur_twips)
    : Fenetre(largeur_twips, hauteur_twips,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                  Qt::MSWindowsFixedSizeDialogHint) {
    setWindowTitle(titre_application);
    copie_savoir = new BoitePicture(client());
    copie_savoir->hide();
}

void FenetreActivite::creer_banniere(const DefinitionBanniere& b) {
    // StrongFocus lets the banner take the focus; enregistrer_sous_bmp gives it the focus before
    // each capture.
    Picture7 = new BoitePicture(client());
    placer(Picture7, b.place.x(), b.place.y(), b.place.width(), b.place.height());
    Picture7->definir_image(image_integree(b.image, b.taille_image));
    Picture7->setFocusPolicy(Qt::StrongFocus);
    Evaluations = new Etiquette(Picture7, QStringLiteral("Evaluations"));
    const QRectF& e = b.place_evaluations;
    placer(Evaluations, e.x(), e.y(), e.width(), e.height());
    couleur_texte(Evaluations, 0xFFC0FF);
    police(Evaluations, "Arial", 9.75, true);
    Evaluations->transparente(true);
    Label6 = new Etiquette(Picture7, b.titre);
    const QRectF& t = b.place_titre;
    placer(Label6, t.x(), t.y(), t.width(), t.height());
    couleur_texte(Label6, 0xFFFF);
    police(Label6, "Arial", 15.75, true);
    Label6->transparente(true);
}

std::pair<CadreGroupe*, Etiquette*> FenetreActivite::creer_identite_et_titre(double gauche, double haut,
                                                                             double largeur, double gauche_boites,
                                                                             double gauche_boites_droite,
                                                                             const QRectF& place_titre) {
    // The four boxes are kept as Nom, Prenom, Classe and Temps for afficher_identite. The title
    // label goes inside the banner frame and stays hidden until afficher_titre shows it.
    const BandeauIdentite bandeau =
        creer_bandeau_identite(Savoir, gauche, haut, largeur, gauche_boites, gauche_boites_droite);
    Nom = bandeau.nom;
    Prenom = bandeau.prenom;
    Classe = bandeau.classe;
    Temps = bandeau.date;
    auto* titre = new Etiquette(bandeau.cadre, QStringLiteral("Titre"));
    placer(titre, place_titre.x(), place_titre.y(), place_titre.width(), place_titre.height());
    couleur_texte(titre, 0xFF);
    couleur_fond(titre, 0xFFFFFF);
    titre->centree(true);
    police(titre, "Arial", 14.25);
    titre->hide();
    return {bandeau.cadre, titre};
}

void FenetreActivite::creer_barre(int colonnes, QSize taille_bouton, QSize taille_image) {
    // The bar starts as a child of the window itself. placer_barre_au_dessus hands it to
    // ajouter_barre, and placer_barre moves it into the client area. Every click goes to the
    // virtual Toolbar1_ButtonClick, which subclasses may override.
    Toolbar1 = new BarreOutils(this, colonnes, taille_bouton, taille_image);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    connect(Toolbar1, &BarreOutils::bouton_clique, this, &FenetreActivite::Toolbar1_ButtonClick);
}

void FenetreActivite::placer_barre_au_dessus() { ajouter_barre(Toolbar1); }

void FenetreActivite::placer_barre(double gauche, double haut, double largeur, double hauteur) {
    Toolbar1->setParent(client());
    placer(Toolbar1, gauche, haut, largeur, hauteur);
    Toolbar1->show();
}

void FenetreActivite::ajouter_bouton_barre(const QString& cle, const QString& infobulle, const QImage& image) {
    Toolbar1->ajouter(cle, infobulle, image);
}

void FenetreActivite::ajouter_boutons_barre_communs(QSize taille_image) {
    struct BoutonBarre {
        const char* cle;
        const char* infobulle;
        int image;
    };
    // The keys must match those tested in Toolbar1_ButtonClick. The identification button acts
    // only when cle_identification_ equals its key. The number picks the SVG file.
    const BoutonBarre boutons[4] = {{"Enregistrer_sous", "Enregistrer sous ...", 1},
                                    {"Imprimer", "Imprimer", 2},
                                    {"Quitter", "Quitter", 7},
                                    {"Identification", "Identification", 10}};
    for (const BoutonBarre& b : boutons)
        ajouter_bouton_barre(QString::fromUtf8(b.cle), QString::fromUtf8(b.infobulle),
                             image_integree(QStringLiteral(":/assets/qcm/barre/%1.svg").arg(b.image), taille_image));
}

void FenetreActivite::afficher_titre(Etiquette* titre, const QString& texte, int facteur) {
    titre->show();
    QFont f = titre->font();
    // The point size is twips per pixel times facteur over 15. At 15 twips per pixel and facteur
    // 14 it gives 14 points; at 12 twips per pixel it gives 11.2.
    f.setPointSizeF(double(float(ecran::TwipsPerPixelX() * float(facteur)) / 15.0f));
    titre->setFont(f);
    titre->setText(texte);
}

void FenetreActivite::afficher_identite() {
    Nom->setText(nom_eleve);
    Prenom->setText(prenom_eleve);
    Classe->setText(classe_eleve);
    Temps->setText(date_evaluation);
}

void FenetreActivite::Form_Load() {
    regle_15_twips(*this);
    afficher_identite();
    // Each panel starts at width 0, and so counts as closed for basculer_panneau, before the
    // subclass loads its activity.
    for (const Onglet& o : onglets_) definir_largeur(o.panneau, 0);
    charger_activite();
}

void FenetreActivite::Form_Unload(bool& annuler) {
    // A restart skips the question. Otherwise any answer but Yes cancels the unload.
    if (!recommencement_ && MsgBox(question_quitter_, vb::vbYesNo, titre_application) != vb::vbYes) {
        annuler = true;
        return;
    }
    // The sheet is abandoned on a restart too, before the early return below.
    abandonner_feuille();
    // A print of this window waiting on its settings dialog has nothing left to print.
    if (impression_en_attente_) Fenetre::decharger<Facteur_impression>();
    // Starting again, the window hands its identification dialog, which is storing the new
    // pupil, to the fresh window.
    if (recommencement_) return;
    // Its identification dialog, open while it waits disabled, closes with it.
    for (Fenetre* f : Fenetre::fenetres_chargees())
        if (auto* d = qobject_cast<IdentificationActivite*>(f); d && d->cible_chargee() == this) d->Unload();
    // While every window is reloaded to rescale it, the main window is not brought back.
    if (!adaptation_en_cours) Fenetre::obtenir<Form1>()->Show();
}

void FenetreActivite::ne_montrer_qu_un_onglet(int i, int haut) {
    // The tab and its top are remembered so that recommencer can pass them to the fresh instance.
    // An i outside the tabs hides every tab button.
    onglet_seul_ = i;
    haut_onglet_ = haut;
    for (int k = 0; k < nombre_onglets(); ++k) bouton_onglet(k)->setVisible(k == i);
    if (haut > 0 && i < nombre_onglets()) {
        definir_haut(bouton_onglet(i), haut);
        definir_haut(panneau(i), haut);
    }
}

// --- the pupil of the sheet

namespace {
// The identity in force when it names a pupil: neither empty nor « Aucun ».
std::optional<IdentiteEleve> eleve_nomme() {
    // A field names no one when it is blank or "Aucun", and only when all three fields are so is
    // there no pupil; the date is not tested.
    const QString aucun = QStringLiteral("Aucun");
    const bool personne = (nom_eleve.trimmed().isEmpty() || nom_eleve == aucun) &&
                          (prenom_eleve.trimmed().isEmpty() || prenom_eleve == aucun) &&
                          (classe_eleve.trimmed().isEmpty() || classe_eleve == aucun);
    if (personne) return std::nullopt;
    return IdentiteEleve{nom_eleve, prenom_eleve, classe_eleve, date_evaluation};
}

// A box left empty names nobody else: the dialog stores the identity before it asks for the
// missing box, and a pupil who empties one by mistake is still the same pupil.
bool meme_eleve(const IdentiteEleve& a, const IdentiteEleve& b) {
    // A blank field on either side matches. Otherwise the trimmed texts are compared without case,
    // so "abc " and "ABC" match, while "abc" and "abd" do not.
    auto egaux = [](const QString& x, const QString& y) {
        return x.trimmed().isEmpty() || y.trimmed().isEmpty() ||
               x.trimmed().compare(y.trimmed(), Qt::CaseInsensitive) == 0;
    };
    return egaux(a.nom, b.nom) && egaux(a.prenom, b.prenom) && egaux(a.classe, b.classe);
}

// The pupil of a sheet, completed by what the same pupil gives later.
void completer(IdentiteEleve& eleve, const IdentiteEleve& plus) {
    // Only blank fields are filled, and the date is never changed.
    for (auto [champ, valeur] : {std::pair{&eleve.nom, plus.nom}, {&eleve.prenom, plus.prenom}, {&eleve.classe, plus.classe}})
        if (champ->trimmed().isEmpty()) *champ = valeur;
}
}

void FenetreActivite::commencer_feuille(bool travail_anterieur) {
    // With travail_anterieur, a sheet already begun keeps its pupil. Otherwise the pupil is taken
    // again, and it is nullopt when nobody is named.
    if (travail_anterieur && feuille_commencee_) return;
    feuille_commencee_ = true;
    eleve_feuille_ = eleve_nomme();
}

void FenetreActivite::eleve_identifie() {
    const std::optional<IdentiteEleve> eleve = eleve_nomme();
    if (!eleve) return;
    // Restarts are only collected inside the loop, because recommencer unloads windows and changes
    // the loaded list. QPointer then skips a window destroyed by an earlier restart. Each window
    // with a started sheet either takes this pupil when it has none, completes it when it is the
    // same pupil, or restarts when it is a different one.
    QList<QPointer<FenetreActivite>> a_recommencer;
    for (Fenetre* f : Fenetre::fenetres_chargees()) {
        auto* a = qobject_cast<FenetreActivite*>(f);
        if (!a || !a->feuille_commencee_) continue;
        if (!a->eleve_feuille_)
            a->eleve_feuille_ = eleve;
        else if (meme_eleve(*a->eleve_feuille_, *eleve))
            completer(*a->eleve_feuille_, *eleve);
        else
            a_recommencer.append(a);
    }
    for (const QPointer<FenetreActivite>& a : a_recommencer)
        if (a && a->vivante()) a->recommencer();
}

void FenetreActivite::recommencer() {
    // The visibility, enabled state and position are read before Unload, because the fresh
    // instance copies them. recommencement_ makes Form_Unload skip its question and leave the main
    // window hidden. remplacee lets dependent dialogs unload. Nothing more happens unless a
    // distinct, live instance comes back.
    const bool visible = isVisible();
    const bool active = isEnabled();
    const QPoint place = pos();
    recommencement_ = true;
    Unload();
    emit remplacee();
    FenetreActivite* a = nouvelle_instance();
    if (!a || a == this || !a->vivante()) return;
    if (onglet_seul_ >= 0) a->ne_montrer_qu_un_onglet(onglet_seul_, haut_onglet_);
    a->setEnabled(active);
    if (visible) {
        a->Show();
        a->move(place);
    }
    // An identification dialog still open (its check asks for a missing box) stays in front of
    // the fresh window it now serves.
    for (Fenetre* f : Fenetre::fenetres_chargees())
        if (auto* d = qobject_cast<IdentificationActivite*>(f); d && d->cible_chargee() == a && d->isVisible())
            d->Show();
}

void FenetreActivite::Toolbar1_ButtonClick(const QString& cle) {
    if (cle == QLatin1String("Enregistrer_sous")) {
        enregistrer_sous_bmp();
    } else if (cle == QLatin1String("Imprimer")) {
        // impression_en_attente_ stays true while the print waits, so an unload during that time
        // also unloads the print-settings dialog. QPointer guards the reset in case the window was
        // destroyed during the print.
        QPointer<FenetreActivite> moi(this);
        impression_en_attente_ = true;
        imprimer_fenetre_activite(this, marge_hauteur_);
        if (moi) impression_en_attente_ = false;
    } else if (cle == QLatin1String("Quitter")) {
        Unload();
    } else if (cle == cle_identification_) {
        // The window stays disabled while its identification dialog is open.
        setEnabled(false);
        montrer_identification();
    }
}

// --- BMP save

void FenetreActivite::capturer_aire(BoitePicture* tampon) {
    // The capture is taken from the client area's top-left corner, 60 wider than Savoir and
    // marge_hauteur_ taller. For example, Savoir at 600 by 400 with a margin of 70 gives 660 by
    // 470.
    const QSize taille(Savoir->width() + 60, Savoir->height() + marge_hauteur_);
    tampon->resize(taille);
    tampon->Image() = capturer_zone(client(), taille);
}

void FenetreActivite::enregistrer_sous_bmp() {
    Picture7->setFocus();
    BoitePicture* tampon = tampon_capture();
    capturer_aire(tampon);
    // The subclass hook runs before the save dialog opens, so it keeps the snapshot even when the
    // pupil cancels.
    capture_prise(tampon);
    enregistrer_image_sous(this, tampon->Image(), QStringLiteral("Enregistrez sous..."));
}

// --- sliding panels

int FenetreActivite::ajouter_onglet(const DefinitionOnglet& d) {
    QWidget* c = client();
    auto* p = new BoitePicture(c);
    const QRectF& rp = d.place_panneau;
    placer(p, rp.x(), rp.y(), rp.width(), rp.height());
    couleur_fond(p, d.fond);
    auto* bande = new BoitePicture(p);
    // A 300-twip strip runs down the panel's left edge, with its picture sized 20 pixels wide by
    // the height divided by 15.
    placer(bande, 0, 0, 300, rp.height());
    bande->definir_image(image_integree(d.bande, QSize(20, int(rp.height() / 15))));
    auto* b = new BoitePicture(c);
    const QRectF& rb = d.place_bouton;
    placer(b, rb.x(), rb.y(), rb.width(), rb.height());
    couleur_fond(b, couleur_fond_de(c));
    b->setToolTip(d.infobulle);
    b->setCursor(Qt::PointingHandCursor);

    // The returned index is the tab's position in onglets_. The button starts on image 1, the
    // closed look. Clicking it toggles the panel; a move over the panel puts its labels back to
    // their rest colour.
    const int i = int(onglets_.size());
    onglets_.append({b, p, bande, d.images, d.largeur_ouverte, d.debut_ouverture, d.couleur_repos, {}});
    montrer_onglet(i, 1);
    connect(b, &BoitePicture::clic, this, [this, i] { basculer_panneau(i); });
    connect(p, &BoitePicture::mouvement, this, [this, i] { reposer_etiquettes(i); });
    return i;
}

Etiquette* FenetreActivite::ajouter_etiquette(int i, const QString& legende, double haut, double largeur) {
    Onglet& o = onglets_[i];
    auto* e = new Etiquette(o.panneau, legende);
    // Labels sit 375 twips from the panel's left, just past the 300-twip strip.
    placer(e, 375, haut, largeur, 195);
    police(e, "Arial", 6.75);
    couleur_fond(e, couleur_fond_de(o.panneau));
    couleur_texte(e, o.couleur_repos);
    e->setCursor(Qt::PointingHandCursor);
    o.etiquettes.append(e);
    connect(e, &Etiquette::mouvement, this, [this, e] { survoler_etiquette(e); });
    return e;
}

void FenetreActivite::survoler_etiquette(Etiquette* etiquette) {
    // Only the panel holding the hovered label is recoloured: that label is highlighted and its
    // siblings go back to the rest colour.
    for (const Onglet& o : onglets_) {
        if (!o.etiquettes.contains(etiquette)) continue;
        for (Etiquette* e : o.etiquettes) couleur_texte(e, e == etiquette ? 0xFF : o.couleur_repos);
    }
}

void FenetreActivite::reposer_etiquettes(int i) {
    for (Etiquette* e : onglets_.at(i).etiquettes) couleur_texte(e, onglets_.at(i).couleur_repos);
}

// This is the image last set by montrer_onglet, or 0 if none was ever set.
int FenetreActivite::image_onglet(const BoitePicture* bouton) const { return bouton->property("vb_onglet").toInt(); }

void FenetreActivite::montrer_onglet(int i, int image) {
    const Onglet& o = onglets_.at(i);
    o.bouton->definir_image(o.images.image(image));
    o.bouton->setProperty("vb_onglet", image);
}

// Events run during the wait, so the result is true only if the window still exists and is alive
// afterwards.
bool FenetreActivite::pause(int ms) {
    QPointer<FenetreActivite> moi(this);
    temporisation(ms);
    return moi && moi->vivante();
}

bool FenetreActivite::glisser(int i, bool ouvrir) {
    // The bounds are read once: a slide nested in a pause runs to its own end, then this one
    // goes on from where it stopped.
    const int ouverte = onglets_.at(i).largeur_ouverte;
    const int debut = onglets_.at(i).debut_ouverture;
    // Opening steps from debut_ouverture up to largeur_ouverte by 8, and closing steps from
    // largeur_ouverte down to 0. With 160 open, closing sets 160, 152, … down to 0. If the window
    // dies mid-slide the result is false and the tab image stays unchanged; otherwise image 2
    // marks open and image 1 marks closed.
    if (ouvrir) {
        for (int w = debut; w <= ouverte; w += 8) {
            if (!pause(1)) return false;
            definir_largeur(onglets_.at(i).panneau, w);
        }
    } else {
        for (int w = ouverte; w >= 0; w -= 8) {
            if (!pause(1)) return false;
            definir_largeur(onglets_.at(i).panneau, w);
        }
    }
    montrer_onglet(i, ouvrir ? 2 : 1);
    return true;
}

// A panel 20 wide or less counts as closed and opens; any wider one closes.
bool FenetreActivite::basculer_panneau(int i) { return glisser(i, onglets_.at(i).panneau->width() <= 20); }

// The panel closes whatever its width.
bool FenetreActivite::fermer_panneau(int i) { return glisser(i, false); }
