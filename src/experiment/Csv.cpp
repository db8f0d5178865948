/*
 * Writes single CSV fields and reads whole CSV texts back into records. ParseCsv moves one index
 * through the text, with an outer loop for records and an inner one for fields, and counts lines
 * as it goes for the records and the error reports.
 */
#include "experiment/Csv.h"

namespace junction::experiment {

// The text a"b becomes "a""b" with its outer quotes.
std::string CsvField(std::string_view text, bool always)
{
    if (!always && text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string field = "\"";
    for (char c : text) {
        if (c == '"')
            field += '"';
        field += c;
    }
    field += '"';
    return field;
}

// An empty text gives no records, while a blank line gives one record with a single empty field.
// On failure the records before the bad one stay in records.
bool ParseCsv(std::string_view text, std::vector<TCsvRecord>& records, std::size_t& errorLine)
{
    records.clear();
    std::size_t line = 1;
    std::size_t i = 0;
    while (i < text.size()) {
        TCsvRecord record;
        record.Line = line;
        while (true) {
            TCsvField field;
            if (i < text.size() && text[i] == '"') {
                field.Quoted = true;
                ++i;
                while (true) {
                    if (i >= text.size()) {
                        // Reports the line the record starts on, as the scan has by now run to the
                        // end of the text.
                        errorLine = record.Line;
                        return false;
                    }
                    if (text[i] == '"') {
                        if (i + 1 < text.size() && text[i + 1] == '"') {
                            field.Text += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    if (text[i] == '\n')
                        ++line;
                    field.Text += text[i++];
                }
            } else {
                while (i < text.size() && text[i] != ',' && text[i] != '\n' && text[i] != '\r') {
                    if (text[i] == '"') {
                        errorLine = line;
                        return false;
                    }
                    field.Text += text[i++];
                }
            }
            record.Fields.push_back(std::move(field));
            // After a comma another field always follows, so "a," at the end of the text gives a
            // second, empty field.
            if (i < text.size() && text[i] == ',') {
                ++i;
                continue;
            }
            if (i < text.size() && text[i] == '\r')
                ++i;
            if (i < text.size() && text[i] != '\n') {
                errorLine = line;
                return false;
            }
            // Steps over the line break, or one past the end when the last line has none, which
            // also ends the outer loop.
            ++i;
            ++line;
            break;
        }
        records.push_back(std::move(record));
    }
    return true;
}

}  // namespace junction::experiment
