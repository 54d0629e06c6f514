// The browser plugin's entry, as the program looks it up: the browser engine is linked into the plugin
// only, which the program loads when it first shows an advertisement.
#pragma once

#include <QString>

class QWidget;

// Hands a web address to the player's own browser; answers whether it was handed on.
using TOpenWebAddress = bool (*)(const QString& address);

// Makes a new browser (a QWebEngineView) in `parent`.
using TNewBrowser = QWidget* (*)(QWidget* parent, TOpenWebAddress openWebAddress);

// The name under which the plugin exports its TNewBrowser.
inline constexpr const char* NewBrowserEntry = "OstravoNewBrowser";
