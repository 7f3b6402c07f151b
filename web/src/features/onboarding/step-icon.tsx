// The icon of a wizard step by its name; a name outside the list shows the
// dashboard's icon.
import {
  Briefcase, Building2, CheckCircle2, Clock, Compass, Eye, FileText, FolderKanban, FolderTree, Globe,
  LayoutDashboard, Rocket, Shield, ShieldCheck, User, UserPlus, Users, Wallet, type LucideIcon,
} from "lucide-react";

const ICONS: Readonly<Record<string, LucideIcon>> = {
  Rocket, Building2, FolderTree, Users, UserPlus, FolderKanban, Clock, Briefcase, Wallet, CheckCircle2, User, Shield,
  ShieldCheck, LayoutDashboard, Compass, Eye, FileText, Globe,
};

export function stepIcon(name: string): LucideIcon {
  return Object.hasOwn(ICONS, name) ? (ICONS[name] as LucideIcon) : LayoutDashboard;
}
