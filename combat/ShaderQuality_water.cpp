/*
 * Sets the shader limit only when the quality level changes; level 2 gives 300.
 */
#include "combat/ShaderQuality_water.h"

#include "engine/render/QualitySettings.h"
#include "engine/render/Shader.h"

void ShaderQuality_water::Update() {
  const int m = engine::QualitySettings::GetQualityLevel() * 100 + 100;
  if (m == mCurrent) return;
  mCurrent = m;
  engine::Shader::globalMaximumLOD = m;
}
