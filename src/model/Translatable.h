#pragma once

// Marks a text of this layer that the window and the command line show in
// the user's language: it stays the English text here (the model has no
// Qt), and the translation tools find it by this name and file it under
// context, the name the showing code translates it with
// (QCoreApplication::translate(context, text)).
#define PELMORA_TRANSLATABLE(context, text) text
