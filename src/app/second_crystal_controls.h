#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "app/core_for_qt.h"
#include "model/second_crystal_choice.h"
#include "scene/two_crystals.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kyrenite {

class StereogramForm;

// A second crystal B over the first in the tools dock: B's cell (or a CIF and its space group),
// how it is related to A (a relationship of the literature, a parallel plane pair and direction
// pair, or a twin plane, B then being A), the variant drawn or all of them, and the
// misorientation of B against A. Off by default; a choice that relates nothing is refused with a
// message and the picture stays as it was. The window's state keeps the choice, so sessions keep
// it too.
class SecondCrystalControls : public QObject {
  Q_OBJECT
 public:
  explicit SecondCrystalControls(StereogramForm& window);

  // Takes crystal B's cell and space group from a crystal file and draws; a file that cannot be
  // used changes nothing but the message.
  bool open_cif(const QString& path);

 private:
  void build_section();
  void build_relationship_rows(QWidget* section, QGridLayout* grid);
  void retranslate();
  void show_settings();
  void show_enabled();
  void show_variants(int count);
  void show_readout();
  void on_open_triggered();
  // Reads the panel and, when B can be related to A, makes it the state's and draws.
  void apply();
  std::variant<SecondCrystalChoice, QString> panel_choice() const;
  void refuse(const QString& why);
  // Relates the state's choice to A as the inputs hold it now and sets what the picture draws.
  void prepare();

  StereogramForm& window_;
  QCheckBox* on_ = nullptr;
  QLabel *lattice_label_ = nullptr, *space_group_label_ = nullptr, *file_ = nullptr,
         *relationship_label_ = nullptr, *planes_label_ = nullptr, *directions_label_ = nullptr,
         *twin_label_ = nullptr, *variant_label_ = nullptr, *readout_ = nullptr;
  QLineEdit *lattice_ = nullptr, *space_group_ = nullptr, *planes_ = nullptr,
            *directions_ = nullptr, *twin_ = nullptr;
  QPushButton* open_ = nullptr;
  QComboBox *relationship_ = nullptr, *variant_ = nullptr;
  std::string cif_file_, cif_block_;  // the file B was read from; empty: B's cell as typed

  // Crystal B as the state's choice names it, resolved once per choice (its file read once).
  std::optional<CrystalSymmetry> b_;
  std::optional<RelatedCrystals> related_;
  std::shared_ptr<const SecondCrystal> drawn_;
  std::string drawn_for_;  // everything the drawn crystal depends on, as one text
  int generation_ = 0;     // counts the choices made, so that a new one is resolved again
  int resolved_for_ = -1;
};

}  // namespace kyrenite
