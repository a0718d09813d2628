#pragma once

// The menu panels' templates ("UI/menuui/..."), registered with the engine.
class MenuTemplates {
 public:
  static void Register();
};
