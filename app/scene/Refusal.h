#pragma once
// Why a text was refused. Every reader of the scene's texts (a number, the steps, the show list,
// the options, the fields, the page's address) answers with one: empty where it read the text.
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

class TRefusal {
public:
    TRefusal() = default; // the text was read
    // Refused for why, one line as a message shows it ("\"abc\" is not a number"); an empty why
    // is no refusal.
    TRefusal(std::string why, std::vector<int> fields = {})
        : why_(std::move(why)), fields_(std::move(fields)) {}
    TRefusal(const char* why) : TRefusal(std::string(why)) {}

    explicit operator bool() const { return !why_.empty(); }
    const std::string& Why() const { return why_; }
    // The form's fields it concerns (their flat order), where a form's fields were read.
    const std::vector<int>& Fields() const { return fields_; }

    friend bool operator==(const TRefusal&, const TRefusal&) = default;

    // As a test's failure shows it: the why, and the fields where there are any.
    friend std::ostream& operator<<(std::ostream& out, const TRefusal& refusal);

private:
    std::string why_;
    std::vector<int> fields_;
};
