#pragma once
#include <functional>
#include <string>
#include <vector>

class QAbstractButton;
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

// The check boxes and option buttons of a view as its grids were last drawn from them. A drawing
// that fails (another program holds the file) leaves the grids as they were and puts the buttons
// back, so that no button asks for other rows than those shown.
class CaselleDisegnate {
public:
    explicit CaselleDisegnate(std::vector<QAbstractButton*> caselle = {});
    // Runs `disegno`, which reads the boxes; raises what it raises, once the boxes are put back.
    void disegna(const std::function<void()>& disegno);

private:
    std::vector<bool> stati() const;
    std::vector<QAbstractButton*> caselle_;
    std::vector<bool> disegnati_;
};

}  // namespace controlli
