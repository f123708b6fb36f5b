// The free text labels of the sheet: their menu, their dialog, and their arming for a drag.
#include "circuit/ajout_texte.h"
#include "circuit/etat_circuit.h"
#include "circuit/fenetre_dessin.h"
#include "platform/ecran.h"
#include "platform/glisser.h"
#include "platform/menu_contextuel.h"

#include <QAction>
#include <QMenu>

// Builds the text labels' pop-up menu. Its two actions take no index: they act on the label whose
// index Texte_ajout_Click last stored in index_texte.
void fenetre_dessin::creer_mnuflottanttexte() {
    mnuflottanttexte = new QMenu(QStringLiteral("flottanttexte"), this);
    mnuedittexte = mnuflottanttexte->addAction(QStringLiteral("Editer le texte"));
    mnueffacertexte = mnuflottanttexte->addAction(QStringLiteral("Effacer le texte"));
    connect(mnuedittexte, &QAction::triggered, this, &fenetre_dessin::mnuedittexte_Click);
    connect(mnueffacertexte, &QAction::triggered, this, &fenetre_dessin::mnueffacertexte_Click);
}

// Returns nullptr when Texte_ajout cannot load element n, and then connects nothing. Element 0 is
// the template whose drag settings each new label copies. Each handler captures n, so the label
// always reports the index it was loaded at. A move arms the drag just as a press does, so a drag
// can begin from the last point the pointer crossed.
EtiquetteSansFenetre* fenetre_dessin::ajouter_texte(int n) {
    EtiquetteSansFenetre* e = Texte_ajout.Load(n);
    if (!e) return nullptr;
    glisser::copier_reglages(Texte_ajout.element(0), e);
    connect(e, &EtiquetteSansFenetre::Click, this, [this, n] { Texte_ajout_Click(n); });
    auto armer = [this, n](int bouton, int touches, float x, float y) { Texte_ajout_MouseDown(n, bouton, touches, x, y); };
    connect(e, &EtiquetteSansFenetre::MouseDown, this, armer);
    connect(e, &EtiquetteSansFenetre::MouseMove, this, armer);
    return e;
}

// The index is stored before the menu opens because the edit and erase commands read it from
// index_texte.
void fenetre_dessin::Texte_ajout_Click(int Index) {
    index_texte = std::int16_t(Index);
    PopupMenu(mnuflottanttexte);
}

// The grab point arrives in twips and is kept in pixels; for example, 150 twips at 15 twips per
// pixel gives 10. Button and Shift are ignored, so any button arms the drag. An Index with no
// loaded label changes only the stored values.
void fenetre_dessin::Texte_ajout_MouseDown(int Index, int, int, float X, float Y) {
    x_depart = X / ecran::TwipsPerPixelX();
    y_depart = Y / ecran::TwipsPerPixelY();
    deplacement_texte = -1;
    if (EtiquetteSansFenetre* e = Texte_ajout.element(Index)) glisser::DragMode(e, glisser::automatique);
}

// Only one Ajout_texte dialog exists. UniqueConnection keeps repeated calls from stacking
// duplicate connections. The dialog unloads when this window is destroyed or when a fresh instance
// replaces it.
void fenetre_dessin::montrer_Ajout_texte() {
    Ajout_texte* a = Fenetre::obtenir<Ajout_texte>();
    connect(this, &QObject::destroyed, a, &Fenetre::Unload, Qt::UniqueConnection);
    connect(this, &FenetreActivite::remplacee, a, &Fenetre::Unload, Qt::UniqueConnection);
    a->Show();
}

// The dialog is shown first and then filled from the label. When index_texte names no loaded
// label, the dialog opens without being filled.
void fenetre_dessin::mnuedittexte_Click() {
    edition_texte = true;
    montrer_Ajout_texte();
    if (EtiquetteSansFenetre* e = Texte_ajout.element(index_texte)) Fenetre::obtenir<Ajout_texte>()->depuis_etiquette(*e);
}

// Only the caption is emptied; the label stays loaded, with no text.
void fenetre_dessin::mnueffacertexte_Click() {
    edition_texte = true;
    if (EtiquetteSansFenetre* e = Texte_ajout.element(index_texte)) e->Caption(QString());
}
