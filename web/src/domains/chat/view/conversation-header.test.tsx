import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeAll, describe, expect, it, vi } from "vitest";

import "../../../test/cleanup";
import { loadTestTranslations } from "../../../test/test-i18n";
import { ConversationHeader, type HeaderProps } from "./conversation-header";

beforeAll(() => loadTestTranslations("en"));

function header(props: Partial<HeaderProps> = {}) {
  const onDeleteConversation = vi.fn();
  render(
    <ConversationHeader
      kind="group"
      title="Launch"
      staff={[]}
      contacts={[]}
      presence={new Map()}
      loaded
      canRename={false}
      canDelete
      currentTitle="Launch"
      renamePlaceholder=""
      renaming={false}
      onStartRename={() => {}}
      onRename={() => {}}
      onCancelRename={() => {}}
      renamePending={false}
      onBack={() => {}}
      showBack={false}
      onParticipants={() => {}}
      onDeleteConversation={onDeleteConversation}
      {...props}
    />,
  );
  return onDeleteConversation;
}

describe("ConversationHeader menu", () => {
  it("offers deleting the conversation and closes once it is chosen", async () => {
    const onDelete = header();
    const button = screen.getByRole("button", { name: "Conversation options" });
    await userEvent.click(button);
    expect(button).toHaveAttribute("aria-expanded", "true");
    await userEvent.click(screen.getByRole("menuitem", { name: "Delete conversation" }));
    expect(onDelete).toHaveBeenCalledTimes(1);
    expect(screen.queryByRole("menu")).toBeNull();
  });

  it("closes on Escape without deleting", async () => {
    const onDelete = header();
    await userEvent.click(screen.getByRole("button", { name: "Conversation options" }));
    await screen.findByRole("menu");
    await userEvent.keyboard("{Escape}");
    expect(screen.queryByRole("menu")).toBeNull();
    expect(onDelete).not.toHaveBeenCalled();
  });

  it("is not offered to a viewer who may not delete", () => {
    header({ canDelete: false });
    expect(screen.queryByRole("button", { name: "Conversation options" })).toBeNull();
  });
});
