// The look of the toast's "Message" template, registered with the built-in resources.
#pragma once

namespace th {

class GameObject;
class ResourceLibrary;

// Adds the "Message" template to the library; the app does this once at start.
void addMessageTemplate(ResourceLibrary& library);
// Fills a fresh root with the message box and its label.
void buildMessageTemplate(GameObject& root);

}  // namespace th
