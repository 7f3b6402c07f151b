// The "New chat" menu: one item per kind of conversation, the AI item only
// for viewers who may reach an AI employee.
import { Bot, Building2, Lock, MessageSquare, Users } from "lucide-react";
import { useTranslation } from "react-i18next";

import { AnchoredMenu } from "../../domains/chat/anchored-menu";
import { cn } from "../../lib/cn";
import { focusRing } from "../../ui/design/recipes";
import { MenuItem } from "../../ui/layers/menu-item";

export type NewChatKind = "client" | "group" | "internal" | "dm" | "ai";

const ITEMS = [
  { kind: "client", key: "newChatMenuClient", icon: Building2 },
  { kind: "group", key: "newChatMenuGroup", icon: Users },
  { kind: "internal", key: "newChatMenuInternal", icon: Lock },
  { kind: "dm", key: "newChatMenuDm", icon: MessageSquare },
  { kind: "ai", key: "newChatMenuAi", icon: Bot },
] as const;

export function NewChatMenu({ anchor, offerAi, onPick, onClose }: { anchor: HTMLElement; offerAi: boolean; onPick: (kind: NewChatKind) => void; onClose: () => void }) {
  const { t } = useTranslation("chat");
  const items = ITEMS.filter((item) => item.kind !== "ai" || offerAi);
  return (
    <AnchoredMenu anchor={anchor} width={240} estimatedHeight={38 * items.length + 8} onClose={onClose}>
      {items.map(({ kind, key, icon: Icon }) => (
        <MenuItem key={kind} close={onClose} onSelect={() => onPick(kind)} className={cn(focusRing, "h-[38px] rounded px-3")}>
          <Icon aria-hidden="true" className="h-4 w-4 text-muted-foreground" />
          {t(key)}
        </MenuItem>
      ))}
    </AnchoredMenu>
  );
}
