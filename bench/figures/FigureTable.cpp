/*
 * Collects four text cells per figure and prints them as a Markdown table under a fixed header,
 * escaping each cell only as it is printed.
 */
#include "FigureTable.h"

namespace figures {
namespace {

// A cell may not hold the column separator or a line break.
std::string Cell(std::string text)
{
    std::string cell;
    for (const char c : text) {
        if (c == '|')
            cell += "\\|";
        else if (c == '\n')
            cell += ' ';
        else
            cell += c;
    }
    // An empty cell prints as a dash, so every column keeps a visible value.
    return cell.empty() ? "-" : cell;
}

}  // namespace

void FigureTable::Add(std::string figure, std::string tamsidor, std::string feh, std::string how)
{
    rows_.push_back({std::move(figure), std::move(tamsidor), std::move(feh), std::move(how)});
}

void FigureTable::Print(std::ostream& out) const
{
    out << "| Figure | Quorvel (tamsidor) | feh, one photograph | How |\n";
    out << "|---|---|---|---|\n";
    for (const Row& row : rows_)
        out << "| " << Cell(row.figure) << " | " << Cell(row.tamsidor) << " | " << Cell(row.feh) << " | "
            << Cell(row.how) << " |\n";
}

}  // namespace figures
