#include "circuit/dialogue_texte.h"

#include "frame/adaptation.h"
#include "platform/dialogues_communs.h"
#include "platform/images.h"
#include "platform/sans_fenetre.h"

#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <limits>
#include <tuple>
#include <utility>

namespace {
constexpr double px = 15;  // twips per design pixel

// The length of segment s inside r, its edges left out, or -1 when s misses that inside.
double longueur_dedans(const QLineF& s, const QRectF& r) {
    double debut = 0, fin = 1;
    const double pas[4] = {-s.dx(), s.dx(), -s.dy(), s.dy()};
    const double marge[4] = {s.x1() - r.left(), r.right() - s.x1(), s.y1() - r.top(), r.bottom() - s.y1()};
    for (int i = 0; i < 4; ++i) {
        if (pas[i] == 0) {
            if (marge[i] <= 0) return -1;
        } else if (pas[i] < 0) {
            debut = std::max(debut, marge[i] / pas[i]);
        } else {
            fin = std::min(fin, marge[i] / pas[i]);
        }
    }
    if (debut > fin || (debut == fin && s.length() > 0)) return -1;
    return (fin - debut) * s.length();
}

// A button whose face is the central part of a picture, its caption drawn over it.
class BoutonFace : public BoutonCommande {
public:
    BoutonFace(QWidget* parent, const QString& legende) : BoutonCommande(parent, legende) {}
    void definir_face(const QString& image) {
        const QImage tout = image_integree(image);
        const QSize t = size();
        face_ = tout.copy(QRect(QPoint((tout.width() - t.width()) / 2, (tout.height() - t.height()) / 2), t));
        update();
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        if (face_.isNull()) return BoutonCommande::paintEvent(e);
        QPainter p(this);
        p.drawImage(rect(), face_);
        p.setPen(isEnabled() ? palette().color(QPalette::ButtonText) : QColor(0x80, 0x80, 0x80));
        p.drawText(rect(), Qt::AlignCenter, text());
        if (isDown()) p.fillRect(rect(), QColor(0, 0, 0, 24));
    }

private:
    QImage face_;
};
}

DialogueTexte::DialogueTexte(const Disposition& d, Qt::WindowFlags drapeaux) : Fenetre(d.largeur, d.hauteur, drapeaux) {
    setWindowTitle(d.titre);
    image_de_fond(image_integree(d.fond, QSize(int(d.largeur / px), int(d.hauteur / px))));
    QWidget* c = client();
    auto* valider = new BoutonFace(c, d.legende_valider);
    Command2 = valider;
    placer(Command2, d.valider.x(), d.valider.y(), d.valider.width(), d.valider.height());
    auto* police = new BoutonFace(c, d.legende_police);
    Command1 = police;
    placer(Command1, d.police.x(), d.police.y(), d.police.width(), d.police.height());
    Text1 = new ZoneTexte(c);
    placer(Text1, d.texte.x(), d.texte.y(), d.texte.width(), d.texte.height());
    Label1 = new Etiquette(c, d.legende_etiquette);
    placer(Label1, d.etiquette.x(), d.etiquette.y(), d.etiquette.width(), d.etiquette.height());
    Label1->transparente(true);
    valider->definir_face(d.face_valider);
    police->definir_face(d.face_police);
    setTabOrder(Command2, Command1);
    setTabOrder(Command1, Text1);
    connect(Command1, &QPushButton::clicked, this, &DialogueTexte::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

void DialogueTexte::Form_Load() { regle_15_twips(*this); }

QPoint DialogueTexte::place_nouvelle_etiquette(int n, const EtiquetteSansFenetre& nouvelle,
                                               const QList<const QWidget*>& elements, const QList<Trait>& traits) {
    constexpr int gauche = 100, haut = 100, ecart = 30, colonne = 96;
    const QWidget* feuille = nouvelle.conteneur();
    const QSizeF taille = nouvelle.zone().size();
    const double largeur = feuille ? feuille->width() : 0, hauteur = feuille ? feuille->height() : 0;
    // The text of the other labels shown, and the lines and shapes shown: a hidden template, an
    // emptied label or a transparent border covers nothing.
    QList<QRectF> occupees;
    QList<Trait> traces = traits;
    if (const CoucheSansFenetre* couche = feuille ? CoucheSansFenetre::si_existe(feuille) : nullptr)
        for (ElementSansFenetre* e : couche->elements()) {
            if (e == &nouvelle || !e->Visible()) continue;
            if (const auto* autre = qobject_cast<const EtiquetteSansFenetre*>(e)) {
                if (!autre->Caption().isEmpty()) occupees << autre->zone();
            } else if (const auto* l = qobject_cast<const LigneSansFenetre*>(e)) {
                if (l->BorderStyle() != 0)
                    traces << Trait{QLineF(l->X1(), l->Y1(), l->X2(), l->Y2()), double(l->BorderWidth())};
            } else if (const auto* f = qobject_cast<const FormeSansFenetre*>(e); f && f->BorderStyle() != 0) {
                // The border lies inside the shape: its centre line runs half a pen inside.
                const QRectF z = f->zone();
                const double l = std::min({double(f->BorderWidth()), z.width(), z.height()});
                const QPolygonF c(z.adjusted(l / 2, l / 2, -l / 2, -l / 2));  // closed
                for (int i = 0; i + 1 < c.size(); ++i) traces << Trait{QLineF(c[i], c[i + 1]), l};
            }
        }
    // The placed elements, painted over the labels: one cleared off the sheet lies outside it.
    for (const QWidget* e : elements)
        if (feuille && e->parentWidget() == feuille && e->isVisibleTo(feuille)) occupees << QRectF(e->geometry());

    QList<QPoint> places{QPoint(gauche, haut + ecart * n)};
    for (int y = haut + ecart; y < hauteur; y += ecart) places << QPoint(gauche, y);
    QList<int> colonnes;
    for (int x = gauche; x < largeur; x += colonne) colonnes << x;
    for (int x = gauche - colonne; x >= 0; x -= colonne) colonnes << x;
    for (int decalage : {0, ecart / 2})
        for (int x : colonnes)
            for (int y = haut % ecart + decalage; y < hauteur; y += ecart) places << QPoint(x, y);

    // Measured at each place: how far it runs off the sheet, how much of the others' text and
    // of the elements it covers, and how much of the strokes (their length under it, by width).
    QPoint meilleure = places.first();
    std::tuple<double, double, double> moindre{std::numeric_limits<double>::infinity(), 0, 0};
    for (const QPoint& p : places) {
        const QRectF r(p, taille);
        const double dehors = std::max(0.0, r.right() - largeur) + std::max(0.0, r.bottom() - hauteur);
        double couvert = 0;
        for (const QRectF& t : occupees) {
            const QRectF commun = r.intersected(t);
            couvert += commun.width() * commun.height();
        }
        // A place that covers more than the best one so far is neither free nor better.
        if (std::pair(dehors, couvert) > std::pair(std::get<0>(moindre), std::get<1>(moindre))) continue;
        double sous_traits = 0;
        bool croise = false;
        for (const Trait& t : traces) {
            // Half the pen across, and half a pixel for the ends drawn at whole pixels.
            const double d = t.largeur / 2 + 0.5;
            const double l = longueur_dedans(t.ligne, r.adjusted(-d, -d, d, d));
            if (l < 0) continue;
            croise = true;
            sous_traits += l * t.largeur;
        }
        if (dehors == 0 && couvert == 0 && !croise) return p;
        if (std::tuple(dehors, couvert, sous_traits) < moindre) {
            moindre = {dehors, couvert, sous_traits};
            meilleure = p;
        }
    }
    return meilleure;
}

void DialogueTexte::couleur(std::uint32_t bgr) {
    couleur_ = bgr;
    couleur_texte(Text1, bgr);
}

void DialogueTexte::Command1_Click() {
    const std::optional<ChoixPolice> choix = ShowFont(this, ChoixPolice{});
    if (!choix) return;
    Text1->setFont(choix->police());
    couleur(choix->Color);
}

void DialogueTexte::vers_etiquette(EtiquetteSansFenetre& e) const {
    e.Caption(Text1->text());
    e.ForeColor(couleur_);
    e.Font(Text1->font());
}

void DialogueTexte::depuis_etiquette(const EtiquetteSansFenetre& e) {
    Text1->setText(e.Caption());
    QFont f = Text1->font();
    const QFont& l = e.Font();
    f.setBold(l.bold());
    f.setItalic(l.italic());
    f.setPointSizeF(l.pointSizeF());
    f.setStrikeOut(l.strikeOut());
    f.setUnderline(l.underline());
    Text1->setFont(f);
    couleur(e.ForeColor());
}
