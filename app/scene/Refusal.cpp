/*
 * Prints a refusal in the form "why" (fields 2 5); one without fields ends after the quotes.
 */
#include "app/scene/Refusal.h"

#include <ostream>

std::ostream& operator<<(std::ostream& out, const TRefusal& refusal) {
    out << '"' << refusal.Why() << '"';
    if (!refusal.Fields().empty()) {
        out << " (fields";
        for (const int field : refusal.Fields())
            out << ' ' << field;
        out << ')';
    }
    return out;
}
