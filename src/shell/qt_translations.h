#pragma once
// Qt's own texts (the colour, font and file dialogs, standard buttons, context
// menus of text fields) in Japanese, as the rest of the interface is.

// Loads Qt's Japanese translations ("qtbase_ja") from Qt's translations folder
// and installs them on the application. Returns false when they are not there
// (the texts then stay in English); calling it again installs nothing more.
bool InstallQtTranslations();
