#pragma once
#include <string>

class QCheckBox;
class QLabel;
class QPushButton;
class QWidget;

// The plain controls of the result windows, made with their form names so that export,
// printing and tests find them by name.
namespace controlli {

// A button at least `larghezza` twips wide.
QPushButton* Pulsante(QWidget* genitore, const char* nome, const std::string& testo, int larghezza = 0);
// A check box ticked, as the result windows design theirs.
QCheckBox* Casella(QWidget* genitore, const char* nome, const std::string& testo);
QLabel* Etichetta(QWidget* genitore, const char* nome, const std::string& testo);

}  // namespace controlli
