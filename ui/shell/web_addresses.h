// The program's web addresses. They all lie on the maker's web server, whose base address an optional
// "server" key in section SYSTEM of config.ini replaces, so that a player can use a mirror and tests
// a local server. The outside forum is not the maker's and keeps its own host.
#pragma once

#include <QString>

// "scheme://host[:port][/path]" without a trailing "/": the "server" key when config.ini has an http or
// https address there, else the server of the built-in product page address.
QString MakerServer();

// An address on the maker's built-in server moved onto MakerServer(); any other address unchanged.
QString OnMakerServer(const QString& address);

// The maker's home page.
QString MakerSiteAddress();

// The program's help page on the maker's forum.
QString HelpPageAddress();

// The forum page the calculations rest on.
QString TheoryForumAddress();

// Asks the desktop to open `address` in the user's browser, but only a well-formed http or https
// address: handing the desktop any other text could start a program or open a local file. Answers
// whether the address was handed on to a program that opens it.
bool OpenWebAddress(const QString& address);
