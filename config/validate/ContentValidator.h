#pragma once
// The content check behind `quillfen --check-content` and the campaign tests: loads every rule
// table afresh and checks every cross-reference and the rules that make a stage playable (blocks
// that exactly cover the target inside the 10 x 10 frame, guards and bosses that exist, chests
// that can pay out, hero ladders without holes...). One line per problem; problems that do not
// stop the game (a resource path that no template provides yet) are warnings.
//
// It forgets already loaded tables, so run it before the game starts using them.
#include <iosfwd>
#include <string>
#include <vector>

class ContentValidator {
public:
    // Prints "错误: ..." / "警告: ..." lines and a summary; returns the number of errors.
    static int RunContentCheck(std::ostream& out);

    struct Report {
        std::vector<std::string> errors;
        std::vector<std::string> warnings;
    };
    // The same check, collected instead of printed.
    static Report Check();

    // Forgets every loaded table; the next use of each reads its file again.
    static void ForgetTables();
    // Reads every table afresh.
    static void LoadTables();
};
