// The pictures a preset may carry, by icon key; an absent or unknown key
// shows the layers picture.
import { Layers, type LucideIcon } from "lucide-react";

import * as PRESET_ICON_SET from "./preset-icon-set";

export const PRESET_ICONS: Readonly<Record<string, LucideIcon>> = PRESET_ICON_SET;

export function presetIcon(key: string | null | undefined): LucideIcon {
  return (key && Object.hasOwn(PRESET_ICONS, key) ? PRESET_ICONS[key] : undefined) ?? Layers;
}
