#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace figures {

// The printed result: one Markdown table, a row for each figure, with what
// Quorvel measured, what feh measured where it is a yardstick, and how.
class FigureTable {
public:
    void Add(std::string figure, std::string tamsidor, std::string feh, std::string how);
    void Print(std::ostream& out) const;

private:
    struct Row {
        std::string figure;
        std::string tamsidor;
        std::string feh;
        std::string how;
    };
    std::vector<Row> rows_;
};

}  // namespace figures
