// @vitest-environment jsdom
import { describe, expect, it } from "vitest";

import { fakeHttpEachTest } from "../../test/fake-http-each-test";
import { envelope } from "../../api/testing/fake-http";
import { boardBasePath, fetchWhiteboardImage, uploadWhiteboardImage } from "./board-images";

const http = fakeHttpEachTest(() => envelope({ image_key: "nb/k1", mime: "image/png" }));


describe("board pictures", () => {
  it.each([
    [{ kind: "project", id: "p/1" }, "/project-whiteboard/p%2F1"],
    [{ kind: "war-room", id: "w1" }, "/war-rooms/w1/whiteboard"],
    [{ kind: "war-room-client", id: "w1" }, "/war-rooms/w1/client-whiteboard"],
    [{ kind: "notebook", id: "n1" }, "/notebooks/n1/canvas"],
  ] as const)("%j lives under %s", (board, path) => {
    expect(boardBasePath(board)).toBe(path);
  });

  it("uploads the file as the form field `file` with the session's headers, named image.png by default", async () => {
    const stored = await uploadWhiteboardImage({ kind: "notebook", id: "n1" }, new Blob(["png"], { type: "image/png" }));
    expect(stored.image_key).toBe("nb/k1");
    const [sent] = http.requests;
    expect(sent?.path).toBe("/api/v1/notebooks/n1/canvas/images");
    expect(sent?.headers.get("authorization")).toBe("Bearer acc");
    expect(sent?.headers.get("x-tenant-id")).toBe("t1");
    expect(sent?.bodyText).toContain('name="file"; filename="image.png"');
  });

  it.each([
    [{ status: 413, body: { message: "Too large" } }, "Too large"],
    [{ status: 500, rawBody: "oops" }, "Upload failed"],
  ])("a refused upload says why, or that it failed", async (reply, message) => {
    http.setHandler(() => reply);
    await expect(uploadWhiteboardImage({ kind: "notebook", id: "n1" }, new Blob(["x"]), "a.png")).rejects.toThrow(message);
  });

  it("names the key of a picture that cannot be fetched", async () => {
    http.setHandler(() => ({ status: 404, body: { message: "gone" } }));
    await expect(fetchWhiteboardImage({ kind: "notebook", id: "n1" }, "nb/k 2")).rejects.toThrow("Image nb/k 2 unavailable");
    expect(http.requests[0]?.path).toBe("/api/v1/notebooks/n1/canvas/images/nb%2Fk%202");
  });
});
