// The certificate's actions: the share button with its menu, which opens
// above it, and the download button.
import { Download, Mail, Share2 } from "lucide-react";
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { buttonPrimary, iconButtonLarge } from "../../../ui/design/recipes";
import { MenuButton } from "../../../ui/layers/menu-button";
import { MenuItem } from "../../../ui/layers/menu-item";

export type CertificateShareProps = {
  onShareByEmail: () => void;
  onDownload: () => void;
  busy: boolean;
};

// The menu's gap above the button, and the least width that keeps its heading on one line.
const MENU_GAP = 8;
const MENU_MIN_WIDTH = 220;

export function CertificateShare({ onShareByEmail, onDownload, busy }: CertificateShareProps) {
  const { t } = useTranslation("awards");
  const shareVia = t("shareViaLabel", "Share via");
  return (
    <div className="flex items-center gap-2">
      <MenuButton
        trigger={
          <>
            <Share2 aria-hidden="true" className="h-4 w-4" />
            {t("shareAchievement")}
          </>
        }
        className={cn(buttonPrimary, "flex-1 bg-[var(--tier)] text-white hover:bg-[var(--tier)] hover:brightness-110")}
        menuLabel={shareVia}
        menuStyle={{ minWidth: MENU_MIN_WIDTH }}
        place={(button, size) => ({ top: button.top - MENU_GAP - size.height, left: button.left })}
      >
        {(close) => (
          <>
            <div className="px-2.5 py-1.5 text-[11px] font-semibold tracking-wider text-muted-foreground uppercase">{shareVia}</div>
            <MenuItem close={close} onSelect={onShareByEmail}>
              <Mail aria-hidden="true" className="h-4 w-4 text-muted-foreground" />
              {t("shareViaEmail", "Send via email")}
            </MenuItem>
          </>
        )}
      </MenuButton>
      <button
        type="button"
        title={t("downloadCard")}
        aria-label={t("downloadCard")}
        className={iconButtonLarge}
        disabled={busy}
        onClick={onDownload}
      >
        <Download aria-hidden="true" className="h-4 w-4" />
      </button>
    </div>
  );
}
