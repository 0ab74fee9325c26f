class BrowserHistory:
    def __init__(self, homepage: str):
        self.pages = [homepage]
        self.current = 0
        # Pages after index last are stale forward history; visit overwrites them instead of deleting.
        self.last = 0

    def visit(self, url: str) -> None:
        self.current += 1
        if self.current == len(self.pages):
            self.pages.append(url)
        else:
            self.pages[self.current] = url
        self.last = self.current

    def back(self, steps: int) -> str:
        self.current = max(0, self.current - steps)
        return self.pages[self.current]

    def forward(self, steps: int) -> str:
        self.current = min(self.last, self.current + steps)
        return self.pages[self.current]
