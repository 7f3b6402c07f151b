// The pictures a preset may carry, by icon key; an absent or unknown key
// shows the layers picture.
import {
  Boxes,
  Briefcase,
  ChartLine,
  Code,
  FileText,
  Globe,
  Hammer,
  Handshake,
  Layers,
  LayoutTemplate,
  Megaphone,
  Palette,
  Repeat,
  Rocket,
  Search,
  ShoppingCart,
  Smartphone,
  Sparkles,
  TabletSmartphone,
  Users,
  Wrench,
  type LucideIcon,
} from "lucide-react";

export const PRESET_ICONS: Readonly<Record<string, LucideIcon>> = {
  Boxes,
  Briefcase,
  Code,
  FileText,
  Globe,
  Hammer,
  Handshake,
  Layers,
  LayoutTemplate,
  LineChart: ChartLine,
  Megaphone,
  Palette,
  Repeat,
  Rocket,
  Search,
  ShoppingCart,
  Smartphone,
  Sparkles,
  TabletSmartphone,
  Users,
  Wrench,
};

export function presetIcon(key: string | null | undefined): LucideIcon {
  return (key && Object.hasOwn(PRESET_ICONS, key) ? PRESET_ICONS[key] : undefined) ?? Layers;
}
